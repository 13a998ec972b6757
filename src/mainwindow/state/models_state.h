#pragma once
// Window-level values of the special models.

#include <cstdint>

#include "mainwindow/state/arrays.h"

struct ModelsState {
    // ---- Heiligenschein: the surface of the last run (slope in degrees and radians, the line's
    // clockwise angle in radians, the point where it crosses the axis) and the angle step.
    double SurfaceSlope = 0, SurfaceSlopeRad = 0, SurfaceLineAngle = 0;
    double SurfacePointX = 0, SurfacePointY = 0;
    double HeiligenscheinStep = 0;
    // The last ray traced: its angles (radians) and points (drop radii). The surface point is
    // that of the last ray that met the surface.
    double IncidenceAngle = 0, RefractionAngle = 0, IncidenceAngle2 = 0, RefractionAngle2 = 0;
    double EntryX = 0, EntryY = 0, ExitX = 0, ExitY = 0, SurfaceHitX = 0, SurfaceHitY = 0;
    double ReturnX = 0, ReturnY = 0, ReturnIncidenceDeg = 0, ReturnRefractionDeg = 0;
    double ReturnExitX = 0, ReturnExitY = 0;
    // The survey of 101 rays of specular reflection (1 .. 101).
    Array1<double> SampleImpact, SampleDiscriminant, SampleDirection;
    // Sized 0 .. 101 by every run; nothing writes into them.
    Array1<double> HeiligenscheinAux1, HeiligenscheinAux2, HeiligenscheinAux3;
    // The diffuse types: N and the lobe width (degrees) of the last run, the spots 0 .. N
    // (rounded), the final directions per spot and direction 0 .. 360 degrees, and the last
    // contribution per spot and angle index.
    double HeiligenscheinN = 0, BeamWidth = 0;
    Array1<double> SpotX, SpotY, SpotWeight, LobeDirection;
    Array2<double> HeiligenscheinRayTable, HeiligenscheinAngleTable;
};
