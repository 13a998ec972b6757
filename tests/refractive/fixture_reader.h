/*
 * Looks up reference numbers for the numeric tests: model_cases reads the fixture file anew on
 * each call and collects the lines of one model, and model_value picks one number from them.
 */
#pragma once
// Reads tests/fixtures/refractive/index_models.txt: lines "model inputs... : expected...".

#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct ModelCase {
    std::string model;
    std::vector<std::string> inputs;
    std::vector<double> expected;
};

inline std::vector<ModelCase> model_cases(const std::string& model)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/refractive/index_models.txt");
    std::vector<ModelCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        ModelCase c;
        words >> c.model;
        if (c.model != model)
            continue;
        // Inputs stay text, so a look-up must spell a number as the fixture does: "0.5" does not
        // match "0.50".
        std::string w;
        while (words >> w && w != ":")
            c.inputs.push_back(w);
        while (words >> w)
            c.expected.push_back(std::stod(w));
        cases.push_back(c);
    }
    return cases;
}

// The reference value of one case (column 0 the first expected value).
inline double model_value(const std::string& model, const std::vector<std::string>& inputs, int column = 0)
{
    for (const auto& c : model_cases(model))
        if (c.inputs == inputs)
            return c.expected[static_cast<std::size_t>(column)];
    // Fails the calling test without stopping it, so a 0 is still returned.
    ADD_FAILURE() << "no reference value " << model;
    return 0;
}
