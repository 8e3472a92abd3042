// The interface's panels and buttons, stepped one time unit a frame: the panels' wobble
// and fade, the buttons' fade, lift and sink, and the strict hit rectangle.

#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "gameplay/InterfaceLayout.h"
#include "gameplay/InterfaceWidgets.h"
#include "support/DrawingDevice.h"
#include "support/InterfaceFixtures.h"
#include "support/ShippedData.h"

namespace {

using namespace interface_layout;

// Steps panels and buttons by hand and compares their public fields with worked-out frame counts
// and sizes. The constructor sets the global fUiFrameTime to 1.0, so one Animate or UpdateAndDraw
// call moves a widget by one time unit, and a speed per unit is also a speed per call. A panel
// goes through Open, repeated Animate calls, then Close and more Animate calls. A button is driven
// by UpdateAndDraw with a mouse position, with Press, Release and FadeOut called between frames.
// The interface state is global, so it is cleared both before and after each test.
class InterfaceWidgetsTest : public ::testing::Test {
protected:
    InterfaceWidgetsTest() {
        test::ClearInterfaceState();
        fUiFrameTime = 1.0;
    }
    ~InterfaceWidgetsTest() override { test::ClearInterfaceState(); }

    // Only position and picture vary between the buttons; the hit rectangle is the position plus
    // shared offsets. For Yes that gives 337 + 60 = 397 on the right and 360 + 32 = 392 at the
    // bottom.
    static InterfaceButton MakeButton(const ButtonPlace& place) {
        return InterfaceButton(place.x, place.y, kButtonHitDx, kButtonHitDy, kButtonHitWidth, kButtonHitHeight,
                               place.picture, kButtonLiftMax, kButtonSinkMax, kButtonLiftSpeed, kButtonPressSpeed,
                               kButtonFadeInSpeed, kButtonFadeOutSpeed);
    }

    test::RunFolder run;
    test::DrawingDevice device;
};

// The frame (1, 2, ...) in which `reached` first holds, or 0.
template <class Reached>
int FirstFrame(InterfacePanel& panel, Reached reached, int limit = 200) {
    // Counting goes on from the panel's present state, so a caller that wants frames since opening
    // must call Open just before. The test runs after each Animate, which keeps 0 free to mean
    // that the limit was reached.
    for (int frame = 1; frame <= limit; ++frame) {
        panel.Animate();
        if (reached(panel)) return frame;
    }
    return 0;
}

TEST_F(InterfaceWidgetsTest, APanelOpensWithItsWobbleAndStandsStillAfterFiftyUnits) {
    InterfacePanel panel("Data\\Game\\Interface\\Panel_Esc.tga", 0, nullptr);
    ASSERT_NE(panel.Picture.pTexture, nullptr);
    panel.Open(kPanelOpenAlphaSpeed, kPanelOpenAmplitude, kPanelOpenPhase);
    EXPECT_EQ(panel.Scale, 0.0);
    panel.Animate();
    EXPECT_GT(panel.Scale, 0.0);
    EXPECT_LT(panel.Scale, 0.2) << "it pops out of almost nothing";

    InterfacePanel again("Data\\Game\\Interface\\Panel_Esc.tga", 0, nullptr);
    // A second panel is used because the first has already been animated once, which would shift
    // the count by a frame.
    again.Open(kPanelOpenAlphaSpeed, kPanelOpenAmplitude, kPanelOpenPhase);
    // Full size first after 22.3 units, opaque after 17, still and open after 50.
    EXPECT_EQ(FirstFrame(again, [](const InterfacePanel& p) { return p.Alpha == 255.0; }), 17);
    // Opening again has to restart the wobble from its beginning. If it carried on from the 17
    // frames already run, full size would come after 6 more frames instead of 23. The 22.3 units
    // round up to 23 because only whole frames are seen.
    again.Open(kPanelOpenAlphaSpeed, kPanelOpenAmplitude, kPanelOpenPhase);
    EXPECT_EQ(FirstFrame(again, [](const InterfacePanel& p) { return p.Scale >= 1.0; }), 23);
    again.Open(kPanelOpenAlphaSpeed, kPanelOpenAmplitude, kPanelOpenPhase);
    double largest = 0.0;
    // The predicate also records the peak, since it is called once after every step. The panel
    // overshoots to about 1.24 before it settles at exactly 1.0.
    const int opened = FirstFrame(again, [&](const InterfacePanel& p) {
        largest = std::max(largest, p.Scale);
        return p.bOpened != 0;
    });
    EXPECT_GE(opened, 50);
    EXPECT_LE(opened, 51);
    EXPECT_EQ(again.Scale, 1.0);
    EXPECT_NEAR(largest, 1.24, 0.01);
}

TEST_F(InterfaceWidgetsTest, AClosingPanelShrinksFromItsSizeAndFadesOutInSeventeenUnits) {
    InterfacePanel panel("Data\\Game\\Interface\\Panel_LC.dds", 1, &kResultPanelAnim);
    panel.Open(kPanelOpenAlphaSpeed, kPanelOpenAmplitude, kPanelOpenPhase);
    ASSERT_GT(FirstFrame(panel, [](const InterfacePanel& p) { return p.bOpened != 0; }), 0);
    // Close clears bOpened at once but leaves Scale alone until the next Animate.
    panel.Close(kPanelCloseAlphaSpeed, kPanelCloseAmplitude, kPanelClosePhase);
    EXPECT_EQ(panel.bOpened, 0);
    EXPECT_EQ(panel.Scale, 1.0) << "closing starts from where the panel stands";
    // The wobble's phase puts a closing panel at 0.967 of its size, shrinking from there.
    EXPECT_NEAR(PanelWobble(kPanelClosePhase) * kPanelCloseAmplitude + 1.0, 0.967, 0.001);
    panel.Animate();
    EXPECT_LT(panel.Scale, 0.967);
    EXPECT_GT(panel.Scale, 0.9);
    // One closing step was already taken above, so 16 more make the 17 units. The panel is gone by
    // its alpha, not its size: it is still about a fifth of full size when it becomes invisible.
    EXPECT_EQ(FirstFrame(panel, [](const InterfacePanel& p) { return p.Alpha == 0.0; }), 16);
    EXPECT_NEAR(panel.Scale, 0.21, 0.02);
}

TEST_F(InterfaceWidgetsTest, AButtonFadesInLiftsSinksAndComesBackToRestWithoutPassingIt) {
    InterfaceButton yes = MakeButton(kYesButton);
    // The first point lies within the hit rectangle of Yes, 337 to 397 by 360 to 392; the second
    // is well outside it.
    const int inX = 360, inY = 376, outX = 10, outY = 10;
    int frames = 0;
    // The cap of 100 ends the loop if the fade never finishes, and the frame count below then
    // fails. After 31 frames the alpha is 248, so the 32nd step must stop at 255 instead of
    // reaching 256.
    while (yes.FadeAlpha < 255.0 && frames < 100) {
        yes.UpdateAndDraw(outX, outY);
        ++frames;
    }
    EXPECT_EQ(frames, 32) << "0 to 255 at 8 a unit takes 31.875 units";
    EXPECT_EQ(yes.Colour, 0xFFFFFFFFu);

    // Hovered: lifted 5 pixels after 10 units, and no further.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(yes.UpdateAndDraw(inX, inY), 1);
    // Negative offsets are upwards. Nine frames at half a pixel give -4.5, the tenth gives -5.0,
    // and the eleventh must not go beyond it.
    EXPECT_DOUBLE_EQ(yes.Offset, -4.5);
    yes.UpdateAndDraw(inX, inY);
    yes.UpdateAndDraw(inX, inY);
    EXPECT_EQ(yes.Offset, -5.0);

    // Pressed: sunk 3 pixels after 1.5 units, wherever the mouse goes.
    ASSERT_TRUE(yes.Press(inX, inY));
    // The result is 1 although the mouse is outside, because a pressed button stays active until
    // Release. Only an unpressed button with the mouse elsewhere returns 0, as the loop after the
    // release expects.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(yes.UpdateAndDraw(outX, outY), 1);
    EXPECT_EQ(yes.Offset, 3.0);
    EXPECT_FALSE(yes.Release(outX, outY)) << "released away from the button";
    EXPECT_EQ(yes.bPressed, 0);

    // Back to rest in steps of 0.35 pixels, the last of which would overshoot 0.
    fUiFrameTime = 0.7;
    // From 3.0, eight steps of 0.35 leave 0.2. The ninth would end at -0.15, so it has to stop at
    // exactly 0.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(yes.UpdateAndDraw(outX, outY), 0);
    EXPECT_EQ(yes.Offset, 0.0);

    // Not drawn in a frame: it fades out in 8.5 units.
    fUiFrameTime = 1.0;
    frames = 0;
    // FadeOut acts only while bDrawn is 0. At 30 a unit, eight frames take off 240 and the ninth
    // clears the last 15. Only the top byte of Colour changes; the rest stays white.
    while (yes.FadeAlpha > 0.0 && frames < 100) {
        yes.bDrawn = 0;
        yes.FadeOut();
        ++frames;
    }
    EXPECT_EQ(frames, 9);
    EXPECT_EQ(yes.Colour, 0x00FFFFFFu);
}

TEST_F(InterfaceWidgetsTest, AButtonOnlyFadesOutWhenItWasNotDrawnInTheFrame) {
    InterfaceButton ok = MakeButton(kOkButton);
    // One drawn frame gives the button some alpha to lose and marks it as drawn, so the first
    // FadeOut below must leave it alone.
    ok.UpdateAndDraw(0, 0);
    const double shown = ok.FadeAlpha;
    ok.FadeOut();
    EXPECT_EQ(ok.FadeAlpha, shown);
    ok.bDrawn = 0;
    ok.FadeOut();
    EXPECT_LT(ok.FadeAlpha, shown);
}

struct HitCase {
    int x, y;
    bool inside;
};

TEST_F(InterfaceWidgetsTest, TheHitRectangleIsStrictOnEverySide) {
    const InterfaceButton yes = MakeButton(kYesButton);
    EXPECT_EQ(yes.HitRect.left, 337);
    EXPECT_EQ(yes.HitRect.top, 360);
    EXPECT_EQ(yes.HitRect.right, 397);
    EXPECT_EQ(yes.HitRect.bottom, 392);
    // The first four cases cross the left and right edges at mid-height, the other four the top
    // and bottom edges. With the edges excluded, x from 338 to 396 and y from 361 to 391 count as
    // hits.
    const HitCase cases[] = {
        {337, 376, false}, {338, 376, true},  {396, 376, true},  {397, 376, false},
        {360, 360, false}, {360, 361, true},  {360, 391, true},  {360, 392, false},
    };
    for (const HitCase& c : cases) EXPECT_EQ(yes.HitTest(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(InterfaceWidgetsTest, TheKeysPutTheCursorInsideYesAndNo) {
    const InterfaceButton yes = MakeButton(kYesButton);
    const InterfaceButton no = MakeButton(kNoButton);
    const InterfaceButton ok = MakeButton(kOkButton);
    EXPECT_TRUE(yes.HitTest(kOnYes.x, kOnYes.y));
    EXPECT_TRUE(no.HitTest(kOnNo.x, kOnNo.y));
    EXPECT_FALSE(ok.HitTest(kHintCursor.x, kHintCursor.y)) << "the hint leaves the cursor beside Ok";
    EXPECT_EQ(no.HitRect.left, 407);
    EXPECT_EQ(ok.HitRect.top, 377);
}

TEST_F(InterfaceWidgetsTest, APanelOrButtonWithoutItsPictureStillWorks) {
    InterfacePanel panel("Data\\Game\\Interface\\NoSuchPanel.dds", 0, nullptr);
    panel.Open(kPanelOpenAlphaSpeed, kPanelOpenAmplitude, kPanelOpenPhase);
    EXPECT_GT(FirstFrame(panel, [](const InterfacePanel& p) { return p.bOpened != 0; }), 0);
    panel.Draw(400, 300);
    // The hit rectangle runs from (14, 22) to (74, 54), so (20, 30) is inside. Hovering and
    // pressing depend on that rectangle, not on a loaded picture.
    InterfaceButton button(10, 10, 4, 12, 60, 32, "Data\\Game\\Interface\\NoSuchButton.dds", 5, 3, 0.5, 2.0, 8.0,
                           30.0);
    EXPECT_EQ(button.UpdateAndDraw(20, 30), 1);
    EXPECT_TRUE(button.Press(20, 30));
    EXPECT_TRUE(button.Release(20, 30));
    EXPECT_EQ(device.Frame()[0], 0xFF000000u) << "nothing drawn for the missing pictures";
}

}  // namespace
