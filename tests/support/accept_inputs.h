#pragma once
// For tests of calculation control, drawing and display options on a bare window (one that
// has not run start-up, so its boxes are not a valid set of inputs): the input checks are
// replaced by one that accepts everything and, as the checks do for an accepted input, takes
// the x range from txtXmin and txtXmax and the y limits from the y boxes that do not read
// "Automatic" (not when overplotting). Tests of the checks themselves, and tests on a started
// window, keep the real checks. control::resetServices() puts them back.
void acceptEveryInput();
