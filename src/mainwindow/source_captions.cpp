#include "mainwindow/source_captions.h"

#include "mainwindow/apply_layout.h"
#include "settings/window_ids.h"
#include "mainwindow/form1.h"

using window_layout::ControlId;
using window_layout::MenuId;

void nameSphere(Form1& f, const QString& caption)
{
    layoutState(f).sources.sphere = caption.toStdString();
    layoutControls(f, {ControlId::lblSphere});
}

void nameMedium(Form1& f, const QString& caption)
{
    layoutState(f).sources.medium = caption.toStdString();
    layoutControls(f, {ControlId::lblRI_Medium});
}

void nameSourceItem(Form1& f, SourceItem item, const QString& caption)
{
    window_layout::SourceCaptions& n = layoutState(f).sources;
    const std::string text = caption.toStdString();
    switch (item) {
    case SourceItem::SphereAir: n.sphereAir = text; return layoutMenus(f, {MenuId::mnuRI_Air1});
    case SourceItem::MediumAir: n.mediumAir = text; return layoutMenus(f, {MenuId::mnuRI_Air2});
    case SourceItem::SphereWater: n.sphereWater = text; return layoutMenus(f, {MenuId::mnuRI_IAPWS});
    case SourceItem::MediumWater: n.mediumWater = text; return layoutMenus(f, {MenuId::mnuRI_IAPWS2});
    case SourceItem::Segelstein: n.segelstein = text; return layoutMenus(f, {MenuId::mnuRI_Segelstein});
    case SourceItem::Ray: n.ray = text; return layoutMenus(f, {MenuId::mnuRI_Ray});
    }
}
