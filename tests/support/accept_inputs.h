#pragma once
// For a test that must take a road with inputs the checks refuse (a variant or beam that only
// other methods compute, say): the input checks are replaced by one that accepts everything
// and, as the checks do for an accepted input, takes the x range from txtXmin and txtXmax and
// the y limits from the y boxes that do not read "Automatic" (not when overplotting). Every
// other test completes its inputs and keeps the real checks. control::resetServices() puts
// them back.
void acceptEveryInput();
