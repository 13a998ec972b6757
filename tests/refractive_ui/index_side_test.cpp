// The sphere and the medium choose their index sources through one component: the same kind
// of source behaves the same on either side, each side keeps to its own submenu and caption,
// and the steps that once differed between the twins now agree.
#include <gtest/gtest.h>

#include "refractive/ui/index_side.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refractive_menus.h"
#include "refractive_window.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"

namespace {

std::vector<bool> ticks(const IndexSideParts& p)
{
    std::vector<bool> t;
    for (auto* item : p.items)
        t.push_back(item->checked());
    return t;
}

IndexSide other(IndexSide side) { return side == IndexSide::Sphere ? IndexSide::Medium : IndexSide::Sphere; }

const char* sideName(IndexSide side) { return side == IndexSide::Sphere ? "sphere" : "medium"; }

} // namespace

class IndexSides : public RefractiveWindow {};

// Each kind of source, chosen on either side through that side's item: only that item is
// ticked in the side's submenu, the other side is left as it was, and the caption names the
// source after the side's head.
TEST_F(IndexSides, EachKindOfSourceOnEitherSide)
{
    struct Kind {
        const char* name;
        tk::MenuItem& (*item)(const IndexSideParts&);
        std::function<void(IndexSides&, tk::MenuItem&, IndexSide)> choose;
        const char* caption;  // after the head
    };
    const Kind kinds[] = {
        {"vacuum", [](const IndexSideParts& p) -> tk::MenuItem& { return p.vacuum; },
         [](IndexSides&, tk::MenuItem& item, IndexSide) { item.userClick(); }, "Vacuum"},
        {"air", [](const IndexSideParts& p) -> tk::MenuItem& { return p.air; },
         [](IndexSides& t, tk::MenuItem& item, IndexSide) {
             t.clickWithDialog<dlogAir>(item, [](dlogAir& d) { d.txtAirTemp.userType("12"); });
         },
         "Air 12C"},
        {"water by the formula", [](const IndexSideParts& p) -> tk::MenuItem& { return p.water; },
         [](IndexSides& t, tk::MenuItem& item, IndexSide side) {
             if (side == IndexSide::Sphere)
                 t.clickWithDialog<dlogTemp>(item, [](dlogTemp& d) { d.txtTemp.userType("20"); });
             else
                 t.clickWithDialog<dlogTemp2>(item, [](dlogTemp2& d) { d.txtTemp.userType("20"); });
         },
         nullptr},
        {"fixed index", [](const IndexSideParts& p) -> tk::MenuItem& { return p.fixed; },
         [](IndexSides&, tk::MenuItem& item, IndexSide) { item.userClick(); }, "Fixed refractive index"},
        {"dielectric function", [](const IndexSideParts& p) -> tk::MenuItem& { return p.dielectric; },
         [](IndexSides& t, tk::MenuItem& item, IndexSide side) {
             if (side == IndexSide::Sphere)
                 t.clickWithDialog<dlogDielectric>(item);
             else
                 t.clickWithDialog<dlogDielectric2>(item);
         },
         "Fixed dielectric function"},
        {"user table", [](const IndexSideParts& p) -> tk::MenuItem& { return p.user; },
         [](IndexSides& t, tk::MenuItem& item, IndexSide side) {
             if (side == IndexSide::Sphere)
                 t.clickWithDialog<dlogRI_User1>(item, [](dlogRI_User1& d) { d.txtMaterial1.userType("Oil"); });
             else
                 t.clickWithDialog<dlogRI_User2>(item, [](dlogRI_User2& d) { d.txtMaterial2.userType("Oil"); });
         },
         "Oil"},
    };
    for (IndexSide side : {IndexSide::Sphere, IndexSide::Medium})
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(sideName(side)) + ": " + k.name);
            const IndexSideParts p = indexSide(*f, side), q = indexSide(*f, other(side));
            const std::vector<bool> otherTicks = ticks(q);
            const QString otherCaption = q.caption.caption();
            tk::MenuItem& item = k.item(p);
            k.choose(*this, item, side);
            for (auto* i : p.items)
                EXPECT_EQ(i->checked(), i == &item) << i->caption().toStdString();
            EXPECT_EQ(ticks(q), otherTicks);
            EXPECT_EQ(q.caption.caption(), otherCaption);
            const QString words = k.caption ? QString(k.caption)
                                            : QString(side == IndexSide::Sphere ? "Water (IAPWS 20C Complex)"
                                                                                 : "Water (IAPWS 20C)");
            EXPECT_EQ(p.caption.caption(), p.head + words);
            EXPECT_EQ(txtLambda(*f).backColor(), tk::kWhite);
        }
}

// The water dialog left by its close box, without OK: the index is still the water's at the
// wavelength, on either side (the sphere's was once left as the previous source's).
TEST_F(IndexSides, WaterDialogClosedWithoutOkStillGivesTheWatersIndex)
{
    for (IndexSide side : {IndexSide::Sphere, IndexSide::Medium}) {
        SCOPED_TRACE(sideName(side));
        const IndexSideParts p = indexSide(*f, side);
        p.vacuum.userClick();
        ASSERT_DOUBLE_EQ(side == IndexSide::Sphere ? f->RefractReal : f->RefractMedium, 1.0);
        script().expectDialog(side == IndexSide::Sphere ? "dlogTemp" : "dlogTemp2",
                              [](QWidget& d) { d.close(); });
        p.water.userClick();
        EXPECT_TRUE(p.water.checked());
        const double n = side == IndexSide::Sphere ? f->RefractReal : f->RefractMedium;
        EXPECT_NEAR(n, reference("iapws_f32", {"5", "0.99996382125", "0.65"}), 1e-6);
        EXPECT_EQ(p.caption.caption(), p.head + (side == IndexSide::Sphere ? "Water (IAPWS 5C Complex)"
                                                                          : "Water (IAPWS 5C)"));
        p.vacuum.userClick();
    }
}

// A tick of the Ray table's complex box written from code (a settings value put back) while
// the sphere is of another material leaves that material's caption.
TEST_F(IndexSides, RayTableTickLeavesAnotherSpheresCaption)
{
    mnuRI_Au(*f).userClick();
    ASSERT_EQ(lblSphere(*f).caption(), "Sphere: Gold");
    auto& ray = f->dialog<dlogRay>();
    ray.chkRI_Complex.setValue(ray.chkRI_Complex.value() == 1 ? 0 : 1);
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Gold");
    EXPECT_TRUE(mnuRI_Au(*f).checked());
}

// A key in an index box switches that side alone to its typed index.
TEST_F(IndexSides, KeysInTheIndexBoxesSwitchTheirOwnSide)
{
    txtRefractMedium(*f).userType("1.2");
    EXPECT_TRUE(mnuRI_Fixed2(*f).checked());
    EXPECT_TRUE(mnuRI_IAPWS(*f).checked());
    EXPECT_EQ(txtRefractMedium(*f).backColor(), tk::kYellow);
    EXPECT_EQ(f->UserSphereRI, 0);
    txtRefractReal(*f).userType("1.5");
    EXPECT_TRUE(mnuRI_Fixed1(*f).checked());
    EXPECT_FALSE(mnuRI_IAPWS(*f).checked());
    EXPECT_TRUE(mnuRI_Fixed2(*f).checked());
    EXPECT_EQ(lblSphere(*f).caption(), typedIndexCaption(IndexSide::Sphere));
    EXPECT_EQ(f->UserSphereRI, 1);
}
