// The menu's widgets on their own: pictures that fade and morph, buttons with their
// strict hit rectangles, their rise and sink and their looks, and the volume slider.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameState.h"
#include "engine/Log.h"
#include "menus/MenuButton.h"
#include "menus/MenuState.h"
#include "menus/MenuSurface.h"
#include "menus/Regulator.h"
#include "platform/dialog.h"
#include "support/DrawingDevice.h"
#include "support/GameFixtures.h"
#include "support/Scratch.h"

namespace {

// Pictures in a scratch folder, on the software device; the screen counts as faded in.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        fMenuFade = 100.0;
        bCursorOverButton = false;
        fUiFrameTime = 1.0;
        test::WritePicture("pic.tga", test::PositionPicture(64, 32));
        test::WritePicture("strip.tga", test::PositionPicture(256, 256));
        test::WritePicture("one.tga", test::PositionPicture(64, 32));
        platform::SetMessageBoxObserver([this](std::string_view, std::string_view text) { boxes += std::string(text); });
    }
    ~WidgetTest() override {
        platform::SetMessageBoxObserver(nullptr);
        fMenuFade = 0.0;
        bCursorOverButton = false;
        fUiFrameTime = 0.0;
    }

    // A plain button at (100, 200) with the hit rectangle (10, 5) 40 x 20 of it.
    static MenuButtonRecord Plain() {
        MenuButtonRecord r;
        r.Xpos = 100;
        r.Ypos = 200;
        r.ButtonXpos = 10;
        r.ButtonYpos = 5;
        r.ButtonWidth = 40;
        r.ButtonHeight = 20;
        r.NormalPath = "pic.tga";
        r.PixelsUp = 5;
        r.PixelsPress = 3;
        r.SpeedUp = 0.5;
        r.SpeedPress = 2.0;
        r.SpeedApear = 10.0;
        r.SpeedDisapear = 12.0;
        r.DisAnim = 0.5;
        return r;
    }
    static MenuButtonRecord Icon() {
        MenuButtonRecord r = Plain();
        r.SecondPath = "strip.tga";
        r.HoverPath = "strip.tga";
        r.bIcon = true;
        r.DisAnim = 0.5;
        return r;
    }

    test::ScratchDir scratch;
    test::DrawingDevice device;
    test::GameSounds sounds;
    std::string boxes;
};

TEST_F(WidgetTest, APointOnTheHitRectanglesEdgeIsOutside) {
    MenuButton button(Plain());  // hit rectangle (110, 205) to (150, 225)
    struct Case {
        int x, y;
        bool hit;
    };
    for (const Case& c : {Case{111, 206, true}, Case{149, 224, true}, Case{110, 215, false}, Case{150, 215, false},
                          Case{130, 205, false}, Case{130, 225, false}, Case{109, 215, false}, Case{130, 230, false}})
        EXPECT_EQ(button.HitTest(c.x, c.y), c.hit) << c.x << ", " << c.y;
}

TEST_F(WidgetTest, AClickFiresOnlyWhenPressedAndReleasedOnTheButton) {
    MenuButton button(Plain());
    EXPECT_TRUE(button.Press(120, 210));
    EXPECT_FALSE(button.Release(300, 300));  // let go elsewhere
    EXPECT_FALSE(button.bPressed);
    EXPECT_FALSE(button.Release(120, 210));  // the mark went with the last release
    EXPECT_TRUE(button.Press(120, 210));
    EXPECT_TRUE(button.Release(125, 215));
    button.bEnabled = false;
    EXPECT_FALSE(button.Press(120, 210));
}

TEST_F(WidgetTest, AButtonRisesSinksAndSettlesWithoutOvershooting) {
    MenuButton button(Plain());
    fUiFrameTime = 6.0;  // the longest frame, steps far larger than the distances
    button.UpdateAndDraw(120, 210);
    EXPECT_EQ(button.Offset, -3.0);
    button.UpdateAndDraw(120, 210);
    EXPECT_EQ(button.Offset, -5.0);  // risen as far as PixelsUp
    EXPECT_TRUE(bCursorOverButton);
    button.Press(120, 210);
    button.UpdateAndDraw(300, 300);  // pressed: it sinks wherever the cursor is
    EXPECT_EQ(button.Offset, 3.0);
    button.Release(300, 300);
    button.UpdateAndDraw(300, 300);
    EXPECT_EQ(button.Offset, 0.0);  // back from either side, landing on 0

    button.bResponsive = false;  // under a question: it does not move
    button.UpdateAndDraw(120, 210);
    EXPECT_EQ(button.Offset, 0.0);
    button.bResponsive = true;
    button.bEnabled = false;
    button.UpdateAndDraw(120, 210);
    EXPECT_EQ(button.Offset, 0.0);
}

TEST_F(WidgetTest, ButtonsAndPicturesFadeInWhileShownAndOutWhileNot) {
    MenuButton button(Plain());
    MenuSurface picture(0, 0, "pic.tga", 10.0, 12.0);
    for (int i = 0; i < 3; ++i) {
        button.UpdateAndDraw(0, 0);
        picture.Draw();
    }
    EXPECT_EQ(button.Alpha, 30.0);
    EXPECT_EQ(picture.Alpha, 30.0);
    EXPECT_EQ(picture.Colour, 0x1EFFFFFFu);
    button.bDrawn = picture.bDrawn = false;
    button.FadeOut();
    picture.FadeOut();
    EXPECT_EQ(button.Alpha, 18.0);
    EXPECT_EQ(picture.Alpha, 18.0);
    fUiFrameTime = 6.0;
    button.FadeOut();
    picture.FadeOut();
    EXPECT_EQ(button.Alpha, 0.0);
    EXPECT_EQ(picture.Alpha, 0.0);

    // While the screen fades in, whatever is shown is at full alpha.
    fMenuFade = 40.0;
    button.UpdateAndDraw(0, 0);
    picture.Draw();
    EXPECT_EQ(button.Alpha, 255.0);
    EXPECT_EQ(picture.Alpha, 255.0);
}

TEST_F(WidgetTest, TheScreenPanelsCornersCreepOneUnitAFrame) {
    MenuSurface panel(0, 0, "pic.tga", 10.0, 12.0);
    const float target[8] = {40, -40, 0.5f, 0, 0, 1.5f, 0, 0};
    panel.SetMorphTarget(target);
    fUiFrameTime = 6.0;  // however long the frame, one unit
    panel.DrawMorphed();
    EXPECT_EQ(panel.Corners[0], 1.0f);
    EXPECT_EQ(panel.Corners[1], -1.0f);
    EXPECT_EQ(panel.Corners[2], 0.5f);  // within a unit it lands on the target
    EXPECT_EQ(panel.Corners[5], 1.5f);
    int frames = 1;
    while (panel.Corners[0] != 40.0f && frames < 100) {
        panel.DrawMorphed();
        ++frames;
    }
    EXPECT_GE(frames, 39);
    EXPECT_EQ(panel.Corners[1], -40.0f);

    // A short frame moves nothing until the clock has added up to a step.
    MenuSurface slow(0, 0, "pic.tga", 0.3, 12.0);
    slow.SetMorphTarget(target);
    fUiFrameTime = 1.0;
    slow.DrawMorphed();
    slow.DrawMorphed();
    slow.DrawMorphed();
    EXPECT_EQ(slow.Corners[0], 0.0f);
    slow.DrawMorphed();
    EXPECT_EQ(slow.Corners[0], 1.0f);
}

TEST_F(WidgetTest, AnIconPlaysItsTitleAnimationOnceAndUnwindsItWhenEnabled) {
    MenuButton icon(Icon());
    EXPECT_EQ(icon.SecondAnim.NumFrames, 3);
    EXPECT_EQ(icon.HoverAnim.FrameWidth, 128);
    icon.bEnabled = false;
    for (int i = 0; i < 20; ++i) icon.UpdateAndDraw(0, 0);
    EXPECT_EQ(icon.SecondAnim.Frame, 3.0);  // no loop: it rests on its last frame
    icon.bEnabled = true;
    icon.UpdateAndDraw(0, 0);
    EXPECT_EQ(icon.SecondAnim.Frame, 2.5);  // unwinding backwards
    for (int i = 0; i < 10; ++i) icon.UpdateAndDraw(0, 0);
    EXPECT_EQ(icon.SecondAnim.Frame, 0.0);
    EXPECT_EQ(icon.HoverAnim.Frame, 0.0);
}

TEST_F(WidgetTest, HoverSoundsPlayOncePerEntryOnAnimatedButtonsOnly) {
    MenuButton icon(Icon());
    icon.UpdateAndDraw(120, 210);
    EXPECT_TRUE(icon.bHoverSoundPlayed);
    EXPECT_GT(icon.HoverAnim.Frame, 0.0);  // its hover animation runs forwards
    icon.UpdateAndDraw(300, 300);
    EXPECT_FALSE(icon.bHoverSoundPlayed);

    MenuButton plain(Plain());
    plain.UpdateAndDraw(120, 210);
    EXPECT_FALSE(plain.bHoverSoundPlayed);

    MenuButtonRecord r = Plain();
    r.SecondPath = "one.tga";
    r.HoverPath = "one.tga";
    r.bSelectable = true;
    MenuButton start(r);
    start.UpdateAndDraw(120, 210);
    EXPECT_FALSE(start.bHoverSoundPlayed);  // not selected: its normal picture, silent
    start.bSelected = true;
    start.UpdateAndDraw(120, 210);
    EXPECT_TRUE(start.bHoverSoundPlayed);
}

// The selected and disabled looks are cut as large as the hit rectangle reaches; one
// that does not fit its picture is reported and draws nothing, whatever the frame.
TEST_F(WidgetTest, ALookWhoseFramesDoNotFitItsPictureIsReportedAndNotDrawn) {
    test::ScopedLog log;
    MenuButtonRecord r = Plain();
    r.SecondPath = "one.tga";  // 64 wide; the frame would be 10 + 600 wide
    r.ButtonWidth = 600;
    MenuButton button(r);
    EXPECT_NE(log.Text().find("one.tga: frames of 610 x 30 do not fit its width of 64"), std::string::npos)
        << log.Text();
    button.bEnabled = false;
    device.Clear();
    for (int i = 0; i < 3; ++i) button.UpdateAndDraw(0, 0);
    button.bDrawn = false;
    button.FadeOut();
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}), "");
    EXPECT_EQ(boxes, "");
}

TEST_F(WidgetTest, TheSliderMapsItsKnobToAPercentage) {
    MenuSurface knob(0, 0, "pic.tga", 10.0, 12.0);
    Regulator slider;
    slider.Init(150, 70, 100, 301, &knob, 0, 0, 28, 44);
    slider.SetPercent(50);
    EXPECT_EQ(slider.X, 200);
    slider.SetPercent(101);
    slider.SetPercent(-1);
    EXPECT_EQ(slider.X, 200);  // outside 0 to 100 nothing changes
    EXPECT_EQ(slider.GetPercent(), 49);  // 100 x 100 / 201, truncated

    EXPECT_FALSE(slider.Grab(200, 80));  // on the grab rectangle's edge
    EXPECT_FALSE(slider.Grab(228, 80));
    EXPECT_FALSE(slider.Grab(210, 70));
    slider.Drag(400);
    EXPECT_EQ(slider.X, 200);  // not grabbed: it stays
    EXPECT_TRUE(slider.Grab(210, 80));
    slider.Drag(1000);
    EXPECT_EQ(slider.X, 301);
    slider.Drag(-1000);
    EXPECT_EQ(slider.X, 100);
    EXPECT_TRUE(slider.Drop());
    EXPECT_FALSE(slider.Drop());

    slider.Draw();
    EXPECT_EQ(knob.X, 100);
    EXPECT_EQ(knob.Y, 70);

    // A track without length (a layout file without its keys) reads as empty.
    slider.Init(600, 600, 600, 600, &knob, 600, 600, 600, 600);
    EXPECT_EQ(slider.GetPercent(), 0);
}

}  // namespace
