// The mouse on the menu's pages: a click presses and releases the button under the
// cursor, a release elsewhere fires nothing, the Level page's start cannot be pressed
// on a locked stage, and the volume knobs follow a drag.

#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "support/MenuFixtures.h"

namespace {

namespace A = MenuAction;
namespace B = MenuButtonId;

using MenuMouseTest = test::MenuBuiltOnStandIns;

TEST_F(MenuMouseTest, AClickWalksThePagesFromMainToTheLevelAndBack) {
    Click(150, 500);  // Play
    EXPECT_EQ(menu->nPage, MenuPage::SelectDif);
    Click(410, 300);  // Normal
    EXPECT_EQ(menu->nPage, MenuPage::Level);
    EXPECT_EQ(nDifficulty, 1);
    Click(400, 60);  // Change player
    EXPECT_EQ(menu->nPage, MenuPage::ChangeName);
    Click(540, 352);  // its Ok
    EXPECT_EQ(menu->nPage, MenuPage::Level);
    Click(440, 440);  // Back
    EXPECT_EQ(menu->nPage, MenuPage::Main);
}

TEST_F(MenuMouseTest, AReleaseAwayFromThePressedButtonFiresNothing) {
    MoveCursor(150, 500);
    menu->OnMouseDown(150, 500, false);
    MoveCursor(300, 200);
    menu->OnMouseUp(300, 200);
    EXPECT_EQ(menu->nPage, MenuPage::Main);
    EXPECT_FALSE(menu->Button(B::MainPlay).bPressed);
    menu->OnMouseUp(300, 200);
    EXPECT_EQ(menu->nPage, MenuPage::Main);
}

TEST_F(MenuMouseTest, NothingIsTakenWhileTheMenuIsInactive) {
    menu->bActive = false;
    Click(150, 500);
    EXPECT_EQ(menu->nPage, MenuPage::Main);
    menu->bActive = true;
    bReturnToMenu = true;  // rebuilt after a game: presses wait
    Click(150, 500);
    EXPECT_EQ(menu->nPage, MenuPage::Main);
}

TEST_F(MenuMouseTest, ALockedStagesStartCannotBePressed) {
    menu->DoAction(A::MainPlay);
    menu->DoAction(A::NormalGame);
    menu->DoAction(A::LevelNext);  // stage 1, locked for a new player
    Frame();
    Click(370, 440);
    EXPECT_FALSE(menu->bStarting);
    EXPECT_FALSE(menu->Button(B::PlayStart).bPressed);
    menu->DoAction(A::LevelPrevious);
    Frame();
    Click(370, 440);
    EXPECT_TRUE(menu->bStarting);
}

TEST_F(MenuMouseTest, DraggingAKnobSetsItsVolumeAsItMoves) {
    menu->DoAction(A::MainOptions);
    const int y = menu->pMusicSlider->Y + 20;
    const int x = menu->pMusicSlider->X + 14;
    MoveCursor(x, y);
    menu->OnMouseDown(x, y, false);
    EXPECT_TRUE(menu->pMusicSlider->bDragging);
    EXPECT_FALSE(menu->pSoundSlider->bDragging);
    MoveCursor(menu->pMusicSlider->MinX + 14, y);
    EXPECT_EQ(menu->pMusicSlider->GetPercent(), 0);
    EXPECT_EQ(nMusicVolume, 0);
    MoveCursor(menu->pMusicSlider->MaxX + 100, y);
    EXPECT_EQ(nMusicVolume, 100);
    menu->OnMouseUp(menu->pMusicSlider->MaxX + 100, y);
    EXPECT_FALSE(menu->pMusicSlider->bDragging);
    MoveCursor(x, y);
    EXPECT_EQ(nMusicVolume, 100);  // let go: it stays
}

TEST_F(MenuMouseTest, AClickOnTheVerticalSyncBoxSwitchesIt) {
    menu->DoAction(A::MainOptions);
    bVSync = 0;
    Click(menu->VSyncBox.x + 20, menu->VSyncBox.y + 10);  // on the box's edge
    EXPECT_EQ(bVSync, 0);
    Click(menu->VSyncBox.x + 10, menu->VSyncBox.y + 10);
    EXPECT_EQ(bVSync, 1);
}

}  // namespace
