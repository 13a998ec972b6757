#pragma once
// Window-level values of the special models: the Heiligenschein, the scattering-matrix graphs,
// the drop outline of the non-spherical drops and the parameters of the scattering-volume graphs.
// (The volume graphs' point series are with the result arrays, where the volume file reads them.)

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

    // ---- Scattering matrix: S11 and the ratios S12/S11, S33/S11, S34/S11 per point, and the
    // y limits of the S11 panel (kept by an Overplot).
    Array1<double> MuellerS11, MuellerS12, MuellerS33, MuellerS34;
    double MuellerYMin = 0, MuellerYMax = 0;

    // ---- Non-spherical drops: the shape coefficients (rows 0 to 5 by orders 0 to 7), those of
    // the current radius, and the outline per degree of polar angle (um; the slope in radians,
    // or the polar angle in degrees for a sphere).
    Array2<float> DropShapeTable;
    Array1<float> DropShapeCoeffs;
    Array1<double> DropOutlineR, DropOutlineX, DropOutlineY, DropOutlineSlope;

    // ---- Scattering volume: the geometry (m, degrees), the drop concentration (per cm^3) and
    // the receiver's half-width (degrees).
    float VolPathHalfLength = 0, VolPathStep = 0, VolElementVolume = 0, VolReceiverAngle = 0;
    float VolReceiverX = 0, VolReceiverY = 0, VolSourceX = 0, VolSourceY = 0, VolPointX = 0, VolPointY = 0;
    double VolConcentration = 0, VolElementParticles = 0, VolConcMin = 0, VolConcMax = 0, VolConcFactor = 0;
    std::int16_t VolConcSteps = 0;
    // BeamWidth (above) is also the volume graphs' beam width.
    // Whether the intensity arrays hold the angle graph of the last run (set by every run that
    // is not a volume graph): the volume graphs take their single-drop intensities from it and
    // keep a copy, since their own results replace those arrays. The copy holds perpendicular,
    // parallel and unpolarised intensity per angle index, the angle step (radians) and the
    // first and last index computed.
    bool AngleResultsHeld = false;
    Array1<double> VolumeSourcePerp, VolumeSourcePara, VolumeSourceUnpol;
    double VolumeSourceStep = 0;
    std::int32_t VolumeSourceFirst = 0, VolumeSourceLast = -1;
};
