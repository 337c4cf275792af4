/*
 * Builds a battlefield with a dialog over it, uses it as a player would and saves a picture.
 * BuildField fills the world, while BuildDialog lays out a title, a scrolling list and a reply
 * field and has BuildOrder make the rows from `orders`. The test then drives the dialog by node
 * names, so the names given while building must match those it looks for. Besides the picture it
 * checks that the orders wrap, that no text overflows and that nothing logged a warning.
 */
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_layer.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_particles.h"
#include "engine/ui/layout/flex_layout.h"
#include "engine/ui/ui_fixture.h"

namespace redoubt {
namespace {

// Each text has to be long enough to wrap in its row, since the test expects more than one line of
// it. The colour tag in each tries markup within every script.
constexpr std::pair<FontSet, const char*> orders[] = {
    {FontSet::Latin,
     "Build <color=#ffc83d>turrets</color> beside the road, and hold the base until the last wave has broken."},
    {FontSet::Korean,
     "길 옆에 <color=#ffc83d>포탑</color>을 세우고 마지막 공격이 끝날 때까지 기지를 지켜 내세요. 행운을 빕니다."},
    {FontSet::Thai, "สร้าง<color=#ffc83d>ป้อมปืน</color>ไว้ข้างถนนและปกป้องฐานทัพของคุณจนกว่าศัตรูระลอกสุดท้ายจะพ่ายแพ้ไปทั้งหมด"},
    {FontSet::Hindi,
     "सड़क के किनारे <color=#ffc83d>बुर्ज</color> बनाइए और आख़िरी लहर के टूटने तक अपने अड्डे की रक्षा कीजिए। शुभकामनाएँ!"},
    {FontSet::Vietnamese,
     "Hãy xây <color=#ffc83d>tháp pháo</color> bên đường và giữ vững căn cứ cho đến khi đợt tấn công cuối cùng bị đẩy "
     "lùi."},
};

// `scale` is the number of units that one world unit makes: 1 in the field, 80 in the dialog.
// Speed and size grow with it, the rate does not.
ParticleSettings Sparks(float scale) {
    return {.sprite = Sprite("battle/fx/twinkle"),
            .additive = true,
            .loop = true,
            .rate = 40,
            .speed = {scale, 2 * scale},
            .size = 0.4f * scale,
            .color = Color::Hex(0xffc83d)};
}

void BuildField(Node& field) {
    // Shows y from -4 to 4, exactly the height of the eight rows of ground laid below.
    field.Add<Camera>().orthographicSize = 4;
    auto& ground = field.AddChild().Add<TileLayer>();
    for (int y = -4; y < 4; ++y) {
        // The picture's number stays within 1 to 6, because y + 4 is never negative and so neither
        // is the remainder. At x = -8, y = -4 it is 64 % 6 + 1 = 5.
        for (int x = -8; x < 8; ++x)
            ground.SetTile({x, y}, {Sprite(fmt::format("tile/settlement/ground_{}", (x * x + y + 4) % 6 + 1))});
    }
    // The turret's base and head share one position. Between equals the younger is drawn on top,
    // so the head must follow the base.
    for (auto [key, position] : {std::pair{"battle/turret/cannon_02_base", Vec2{-5.5f, 1.5f}},
                                 {"battle/turret/cannon_02_head", {-5.5f, 1.5f}},
                                 {"battle/enemy/tank_04", {-4.5f, -1.5f}},
                                 {"tile/settlement/obstacle_515", {5, 1}}}) {
        field.AddChild().Add<SpriteRenderer>(Sprite(key), 1).GetNode().SetPosition(position);
    }
    field.AddChild().Add<ParticleSystem>(Sparks(1), 2).GetNode().SetPosition({5.5f, -2});
}

void BuildOrder(Node& row, FontSet fonts, const char* text, float readiness) {
    row.Add<Image>(Color::Black().WithAlpha(0.25f));
    row.Add<FlexLayout>(FlexStyle{.gap = 20, .padding = Insets::All(16)});
    auto& icon = row.AddChild("icon").Add<Image>(Sprite("battle/turret/radar_03_base"));
    // Shows only a part of the icon, as large as `readiness`, which runs from 0 to 1.
    icon.fillMethod = FillMethod::Clockwise;
    icon.fillAmount = readiness;
    icon.GetRect().SetSize({88, 88});
    // The test finds the texts by the name "order" and requires a Text on each such node.
    row.AddChild("order").Add<Text>(text, TextFormat{.align = TextAlign::Left, .fontSet = fonts});
}

void BuildDialog(Node& dialog) {
    RectOf(dialog).SetSize({860, 1000});
    dialog.Add<Image>(Sprite("ui-sprite/rank/bg"));
    dialog.Add<FlexLayout>(FlexStyle{.axis = Axis::Vertical, .gap = 16, .padding = Insets::All(32)});
    dialog.AddChild("title")
        .Add<Text>("Standing orders", TextFormat{.size = 56})
        .GetNode()
        .Add<UiParticles>(Sparks(80));

    // The rows belong to the scrolled content. The node "list" itself stays in place as the window
    // that the test drags by its centre.
    Node& rows = dialog.AddChild("list").Add<ScrollRect>().Content().GetNode();
    rows.Add<FlexLayout>(FlexStyle{.axis = Axis::Vertical, .gap = 10});
    // Ten rows take the five texts twice over, and readiness falls from 1 to 1 - 0.81 = 0.19, so
    // the icons show ten different fills.
    for (int i = 0; i < 10; ++i) {
        const auto [fonts, text] = orders[i % std::size(orders)];
        BuildOrder(rows.AddChild("row"), fonts, text, 1 - 0.09f * static_cast<float>(i));
    }

    Node& reply = dialog.AddChild("reply");
    reply.Add<Image>(Color::Black().WithAlpha(0.5f));
    reply.Add<InputField>().GetRect().SetHeight(88);
}

using Showcase = UiFixture;

/// Leaves showcase.png beside the executable, for a person to look at.
TEST_F(Showcase, TheWorldAndADialogInFiveScripts) {
    std::vector<std::string> complaints;
    // Listens before anything is built, so that complaints made during the building count too. The
    // line is a view and is copied into a string to be kept.
    Log::Listen([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warning) complaints.emplace_back(line);
    });
    Instantiate(BuildField, Scenes::Active());
    Instantiate(BuildDialog, canvas, "dialog");
    driver.Drag(driver.CenterOf("list"), driver.CenterOf("list") + Vec2{0, 60});
    driver.Wait(1);
    // Comes before the typing, so that the field has the focus when the text arrives.
    driver.Tap("reply");
    driver.Type("Understood. This answer is far too long for its field, so it scrolls");
    driver.Shot(Application::PackagedFolder().parent_path() / "showcase.png");

    for (const Node* order : driver.FindAll("order")) EXPECT_GT(order->Require<Text>().Shaped().Lines().size(), 1u);
    EXPECT_THAT(driver.OverflowingTexts(), testing::IsEmpty());
    EXPECT_THAT(complaints, testing::IsEmpty());
}

}  // namespace
}  // namespace redoubt
