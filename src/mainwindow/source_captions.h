#pragma once
// The captions that name the index sources: the Information panel's rows of the sphere and the
// medium, and the index items that name their parameters. Each routine sets what the window's
// state names (window_layout::SourceCaptions) and writes the caption as the layout lays it out;
// no other routine writes these captions.
#include <QString>

class Form1;

enum class SourceItem { SphereAir, MediumAir, SphereWater, MediumWater, Segelstein, Ray };

void nameSphere(Form1& f, const QString& caption);
void nameMedium(Form1& f, const QString& caption);
void nameSourceItem(Form1& f, SourceItem item, const QString& caption);
