#pragma once
// A fixture of the convergence graph (tests/fixtures/convergence): after its comment lines, one line
// of the sphere (which `head` receives), then a row "n perp para" per term n from 1.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arcolux_paths.h"

struct TermColumns {
    std::vector<double> perp{0}, para{0};  // by term n (0 unused)
};

inline TermColumns readTermColumns(const std::string& name, std::string& head)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/convergence/" + name);
    TermColumns t;
    std::string line;
    head.clear();
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (head.empty()) {
            head = line;
            continue;
        }
        std::istringstream l(line);
        int n = 0;
        double p = 0, q = 0;
        l >> n >> p >> q;
        t.perp.push_back(p);
        t.para.push_back(q);
    }
    return t;
}
