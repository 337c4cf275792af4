/*
 * Renders small scenes on a black background and compares the redness of four sample points in a
 * screenshot. Quarters reads them as top left, top right, bottom left, bottom right, on a scale
 * from 0 to 10, so that fills, greying, fading and masks can be checked as short lists. The scenes
 * are built inside the 200x200 square in the bottom left corner, because that is where the samples
 * lie.
 */
#include "engine/render/screenshot.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mesh_graphic.h"
#include "engine/ui/ui_fixture.h"

namespace redoubt {
namespace {

constexpr Color red{1, 0, 0};

class UiDrawing : public UiFixture {
protected:
    UiDrawing() { canvas.Add<Image>(Color::Black()); }

    /// How red the middle of each quarter of the 200 pixels at the bottom left is, in reading order.
    static std::vector<int> Quarters() {
        const Bitmap shot = TakeScreenshot();
        std::vector<int> reds;
        for (int y : {150, 50}) {
            // Rows of the bitmap count from the top, so y is flipped. Adding 13, about half a
            // tenth of 255, rounds to the nearest tenth: 128 gives 1410 / 255 = 5, and 255 gives
            // 10.
            for (int x : {50, 150}) reds.push_back((shot.At(x, shot.size.y - y).r + 13) * 10 / 255);
        }
        return reds;
    }

    Node& square = AddBox(canvas, "square", {200, 200});
};

TEST_F(UiDrawing, AFilledImageShowsItsShare) {
    struct Case {
        FillMethod method;
        float amount;
        std::vector<int> quarters;
    };
    auto& image = square.Add<Image>(red);
    // The round fills start at the top. 0.7 clockwise is 252 degrees, short of the top left sample
    // at 315; 0.3 anticlockwise is 108 degrees, past that sample at 45 but short of the next at
    // 135.
    for (const auto& [method, amount, quarters] : {Case{FillMethod::RightToLeft, 0.5f, {0, 10, 0, 10}},
                                                   {FillMethod::BottomToTop, 0.5f, {0, 0, 10, 10}},
                                                   {FillMethod::Clockwise, 0.7f, {0, 10, 10, 10}},
                                                   {FillMethod::Anticlockwise, 0.3f, {10, 0, 0, 0}}}) {
        image.fillMethod = method;
        image.fillAmount = amount;
        EXPECT_EQ(Quarters(), quarters);
    }
}

TEST_F(UiDrawing, GreyingGoesByItsAmountAndTheGreyerOfImageAndGroupHolds) {
    Node& half = AddBox(square, "half", {100, 200});
    auto& image = half.Add<Image>(red);
    square.Add<Image>(red);
    auto& group = square.Add<CanvasGroup>();
    std::vector<std::vector<int>> seen;
    for (const auto& [own, inherited] : {std::pair{0.f, 0.f}, {0.5f, 0.f}, {1.f, 0.f}, {0.5f, 1.f}, {0.f, 0.5f}}) {
        image.grayscale = own;
        group.grayscale = inherited;
        seen.push_back(Quarters());
    }
    // The half covers the left samples. Fully grey red reads 3 and half grey 7; in the fourth case
    // the group's 1 beats the image's 0.5, and in the last its 0.5 beats the image's 0.
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{
                        {10, 10, 10, 10}, {7, 10, 7, 10}, {3, 10, 3, 10}, {3, 3, 3, 3}, {7, 7, 7, 7}}));
}

TEST_F(UiDrawing, ANestedCanvasKeepsTheFadeButLeavesTheMask) {
    Node& window = AddBox(square, "window", {100, 200});
    window.Add<RectMask>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    AddBox(window, "masked", {200, 100}, {0, 100}).Add<Image>(red);
    Node& raised = AddBox(window, "raised", {200, 100});
    raised.Add<Canvas>(1);
    auto& mesh = raised.Add<MeshGraphic>();
    mesh.color = red;
    mesh.SetMesh({{100, 0}, {200, 0}, {150, 100}}, {{0, 1, 2}});
    // The mask cuts the upper image at x 100, so only its left sample shows, at half strength. The
    // triangle lies wholly to the right of the mask, yet it is drawn because it is on its own
    // canvas, and it still takes the alpha of 0.5.
    EXPECT_EQ(Quarters(), (std::vector{5, 0, 0, 5}));
}

}  // namespace
}  // namespace redoubt
