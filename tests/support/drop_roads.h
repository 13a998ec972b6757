#pragma once
// Roads of a drop for the properties of the values held aside (settings/values_aside.h): the user
// types drops, graphs and methods write theirs and are left. Each step moves the window's value
// and the values held aside as the window does, and a small model of the rule, kept apart from
// the class, says which drop must be on show: the user's last, or the one the graph or method on
// show wrote over it since (a graph that writes over a method's drop takes it over; a drop the
// user types, other than the one on show, hides nothing any more); leaving what wrote it shows
// the user's last drop again.
#include <string>

#include "settings/values_aside.h"

struct DropRoad {
    // What wrote the drop on show over the user's.
    enum class Over { Nothing, Graph, Method, MethodOverGraph };

    settings::ValuesAside aside;
    settings::WindowValues v;
    std::string users = v.radius, shown = v.radius, steps;
    std::string graphs;  // the graph's drop under a method's (Over::MethodOverGraph)
    Over over = Over::Nothing;

    // The user types `drop`: the window tells the aside, whatever drop it is. Typing the drop on
    // show changes nothing, in the window as here.
    void type(const std::string& drop)
    {
        steps += " user " + drop;
        if (drop == v.radius)
            return;
        const settings::WindowValues before = v;
        v.radius = users = shown = drop;
        aside.edited(before, v);
        over = Over::Nothing;
    }

    // The defaults of a graph or a method write `drop`.
    void writes(const std::string& drop, settings::Hider by)
    {
        const bool graph = by == settings::Hider::Graph;
        steps += (graph ? " graph " : " method ") + drop;
        const settings::WindowValues before = v;
        v.radius = drop;
        aside.displaced(before, v, by, graph ? std::span<const settings::Held>(settings::kGraphHides)
                                             : std::span<const settings::Held>(settings::kMethodHides));
        if (drop != shown) {
            if (graph)
                over = Over::Graph;
            else if (over == Over::Nothing)
                over = Over::Method;
            else if (over == Over::Graph) {
                over = Over::MethodOverGraph;
                graphs = shown;
            }
        }
        shown = drop;
    }

    // The graph or the method is left.
    void leaves(settings::Hider by)
    {
        const bool graph = by == settings::Hider::Graph;
        steps += graph ? " graph left" : " method left";
        v = aside.leave(v, by);
        if (over == Over::MethodOverGraph) {
            if (graph)
                over = Over::Method;
            else {
                shown = graphs;
                over = Over::Graph;
            }
        } else if (over == (graph ? Over::Graph : Over::Method)) {
            shown = users;
            over = Over::Nothing;
        }
    }
};
