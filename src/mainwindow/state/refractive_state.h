#pragma once
// Window-level values of the refractive index: material names, water model inputs, the
// indices at the current wavelength, the built-in tables and the tables of data files.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/state/arrays.h"

// The sources of the sphere's and the medium's index as the menus held them: the items ticked,
// the captions naming them with their colours (0x00BBGGRR), and the materials' names.
struct IndexMenuSources {
    std::vector<bool> sphere, medium;
    std::string sphereCaption, mediumCaption;
    std::uint32_t sphereColour = 0, mediumColour = 0;
    std::string sphereMaterial, mediumName;
    bool operator==(const IndexMenuSources&) const = default;
};

struct RefractiveState {
    RefractiveState()
    {
        CopperIndex.redim(2, 49);
        SilverIndex.redim(2, 49);
        GoldIndex.redim(2, 49);
    }

    std::string SphereMaterial;  // name of the sphere's material for captions and files (UTF-8)
    std::string MediumName;      // name of the surrounding medium

    float Temperature = 0;       // degrees C, water and air models
    float TemperatureRatio = 0;  // T / 273.15 K of the water formula
    float WaterDensity = 0;      // g/cm3 of the water formula
    float LookupWavelength = 0;  // the wavelength as a float, for the table look-ups

    // Indices at the current wavelength.
    double RefractReal = 0;     // sphere, real part n
    double RefractImag = 0;     // sphere, imaginary part k
    double RefractMedium = 0;   // medium (real)
    double RelRefractImag = 0;  // imaginary part of the relative index sphere/medium
    std::int16_t UserSphereRI = 0;  // 1 after the sphere's index was typed by the user
    // The sources the inhomogeneous sphere took over when it was chosen, given back to the method
    // that follows it; none before it was first chosen.
    std::optional<IndexMenuSources> SourcesTakenOver;
    double ShellIndex = 0;  // coated sphere: index of the shell material
    double CoreIndex = 0;   // coated sphere: index of the core material
    double ShellIndexImag = 0; // coated sphere: imaginary parts of the indices (absorption)
    double CoreIndexImag = 0;

    // Built-in tables (filled at start-up, never changed).
    std::array<float, 1261> SegelsteinLambda{}, SegelsteinN{}, SegelsteinK{};  // water, um
    std::array<float, 90> RayLambda{}, RayN{}, RayK{};                        // water, um
    std::array<float, 50> MetalLambda{};  // um; rows 1..49 used
    // Metal indices: (0, row) n, (1, row) k per row of MetalLambda.
    Array2<float> CopperIndex, SilverIndex, GoldIndex;

    // User-defined four-point tables, elements 1..4 (wavelength in um, real index).
    std::array<float, 5> UserSphereLambda{}, UserSphereIndex{};
    std::array<float, 5> UserMediumLambda{}, UserMediumIndex{};

    // Refractive-index data files of the sphere (1) and of the medium (2): rows 1..N.
    std::int16_t RIFileCount1 = 0, RIFileCount2 = 0;  // N
    Array1<float> RIFileLambda1, RIFileLambda2;  // um
    // (0, row) n, (1, row) k: component first, as the metal tables, so that each column lies
    // in one piece for the look-ups.
    Array2<float> RIFileIndex1, RIFileIndex2;
    float RIFileLambdaMin1 = 0, RIFileLambdaMax1 = 0;
    float RIFileLambdaMin2 = 0, RIFileLambdaMax2 = 0;
};
