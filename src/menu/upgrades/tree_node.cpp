/*
 * Builds a common node around one of two faces, and later sets its overlays from a State. The face
 * binds the picture and the stars, BuildNode adds overlays that start hidden, and Show switches
 * them on or off. A build has to come before Show, which writes through the bound views. Picture
 * and selection mark are left to the derived classes.
 */
#include "menu/upgrades/tree_node.h"

#include "menu/upgrades/level_stars.h"
#include "widgets/kit.h"

namespace redoubt {

// Only a stat gets stars. For an object `layoutStar` stays unbound, which is what Show tests
// before it touches them.
View TreeNode::BuildUpgradeNode(bool isStat) {
    const View picture = Picture().BIND(img);
    const View face = isStat
                          ? Card(Column(Gap::None, View().Add(picture).Grow(), Make<LevelStars>(26.f).BIND(layoutStar)))
                                .Padding({10, 10, 10, 24})
                          : View().Background("ui/menu/plinth").Add(picture.Fill({8, 6, 8, 14}));
    return BuildNode(face, false);
}

View TreeNode::BuildSkillCardNode() {
    const View stars = Pill(Make<LevelStars>(24.f).BIND(layoutStar)).Padding({8, 0, 8, 3}).MinSize(0, 0).Height(36);
    // `objStars` is bound to the pill and not to the stars in it, so that hiding them does not
    // leave an empty pill behind.
    const View face =
        View().Add(Picture().BIND(img).Fill({-4, -6, -4, -2}), stars.Pin(Anchor::Bottom, {0, -12}).BIND(objStars));
    return BuildNode(face, true);
}

View TreeNode::BuildNode(const View& face, bool isFootTaken) {
    const View glow = Pulsing(View().Background("ui/menu/halo", Theme::good).Fill(Insets::All(-22)), 1.06f);
    const View veil = View().Background("ui/kit/veil").Fill({2, 2, 2, 5});
    const View level = Tag(Label("menu_upgrade_level", TextStyle::Small, {0, 0}).TextSize(24).BIND(txtLv), Tone::blue)
                           .Padding({12, 1, 12, 3})
                           .MinSize(56, 36);
    const View cost = Tag(PriceTag("gold", Value({}, TextStyle::Small).BIND(txtCost), 30), Tone::slate).Padding(10, 2);
    const View sold = Tag(Label({}, TextStyle::Small).BIND(txtPurchasedLocalize), Tone::green).MaxWidth(190);
    const Vec2 overhang{0, -24};
    // On a skill card the pill of stars already hangs at the foot, so the label moves to the top
    // right corner.
    const View placedSold = isFootTaken ? sold.Pin(Anchor::TopRight, {14, 16}) : sold.Pin(Anchor::Bottom, overhang);
    return Pressable(View().Add(glow.Untouchable().BIND(animLight).Hidden(), Highlight().BIND(objSelect).Hidden(), face,
                                veil.BIND(objNonOwer).Hidden(),
                                Icon("lock", 52).Pin(Anchor::TopRight, {10, 14}).BIND(objLock).Hidden(),
                                level.Pin(Anchor::TopLeft, {-10, 12}).BIND(objLevel).Hidden(),
                                cost.Pin(Anchor::Bottom, overhang).BIND(objCost).Hidden(),
                                placedSold.BIND(txtPurchased).Hidden()))
        .BIND(btnSelect);
}

void TreeNode::Show(const State& state) {
    objNonOwer->SetActive(!state.isOwned);
    // The veil is only visible on a node that is not owned: lightly at 0.2 when it could be
    // bought, and at 0.45 while its conditions are not met.
    objNonOwer->color = Theme::dimmer.WithAlpha(state.isOpen ? 0.2f : 0.45f);
    objLock->SetActive(!state.isOpen);
    animLight->SetActive(state.glows);
    if (layoutStar) {
        (objStars ? *objStars : layoutStar->GetNode()).SetActive(state.showsStars);
        state.tintsStars ? layoutStar->SetTints(state.level) : layoutStar->SetLevel(state.level);
    }
    // At level 0 the label needs `showsLevelZero`; with the stars hidden it stays hidden at
    // whatever level.
    objLevel->SetActive(state.showsStars && (state.level > 0 || state.showsLevelZero));
    txtLv->SetParameters({state.level, state.lvMax});
    txtPurchased->SetActive(state.finishedKey != nullptr);
    // Without a key the old text stays, unseen, since its holder has just been hidden.
    if (state.finishedKey) txtPurchasedLocalize->SetKey(state.finishedKey);
    // A cost of 0 still shows its tag; only an absent cost hides it.
    objCost->SetActive(state.cost.has_value());
    if (state.cost) txtCost->SetText(CompositeFormat("{0}", static_cast<float>(*state.cost)));
}

View Blueprint(const View& content) {
    const View paper = View().With<Image>(Sprite("ui/menu/blueprint"), ImageMode::Tiled).Fill(Insets::All(8));
    // The prices hang below their nodes.
    return Well(paper).Add(content).Padding({Gap::Tiny, 0, Gap::Tiny, 14});
}

}  // namespace redoubt
