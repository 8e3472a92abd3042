// The high-score entry and the player page: a score enters its table below the equal
// ones and drops the last row, takes the player's name and the typed changes, and an
// empty name becomes ANONYMOUS; players are added, chosen, scrolled to and deleted,
// with the player file written and read back; names and the list stay inside the
// file's bounds; no unfinished name reaches the player lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "menus/MenuState.h"
#include "platform/window.h"
#include "support/MenuFixtures.h"

namespace {

namespace A = MenuAction;
namespace B = MenuButtonId;
namespace P = MenuPicture;
using namespace platform;

class MenuPlayersTest : public test::MenuBuiltOnStandIns {
protected:
    PackManager& Packs() { return menu->PackManager; }
    // The Normal table with scores 1000, 900, ... 100 by players P0 to P9.
    void FillTable() {
        for (int i = 0; i < 10; ++i) {
            Packs().BestPlayers[1][static_cast<std::size_t>(i)] = "P" + std::to_string(i);
            Packs().BestScores[1][static_cast<std::size_t>(i)] = 1000 - 100 * i;
        }
    }
    // The return from a game that scored `score`: the high scores open with an entry.
    void ReturnWithScore(int score) {
        nScore = score;
        menu->nPage = MenuPage::Highscore;
        menu->nShownTable = nDifficulty;
        menu->bEntryDone = false;
        Frame();
    }
    void Type(const std::string& keys) {
        for (char c : keys) menu->OnKeyDown(static_cast<unsigned char>(c));
    }
    void OpenPlayerPage() {
        menu->DoAction(A::MainPlay);
        menu->DoAction(A::NormalGame);
        menu->DoAction(A::LevelChange);
    }
    void AddPlayer(const std::string& name) {
        menu->DoAction(A::ChangeNew);
        Type(name);
        menu->OnKeyDown(static_cast<int>(VK_RETURN));
    }
    // The players ANONYMOUS and A1 to An-1, the current one `current`, rows as Init puts them.
    void Players(int count, int current) {
        Packs().Players.assign(1, "ANONYMOUS");
        Packs().UnlockedStages.assign(1, 1);
        Packs().LastStage.assign(1, 1);
        Packs().ReachedLevel.assign(1, 0);
        for (int i = 1; i < count; ++i) ASSERT_TRUE(Packs().AddPlayer("A" + std::to_string(i)));
        Packs().nPlayer = current;
        Build();
        OpenPlayerPage();
    }
    int HighlightRow() { return (menu->Picture(P::PlayerSelected).Y - menu->PlayerRowsY) / Menu::kPlayerRowPitch; }
    // The four player lists are the same length, and the file read back holds them.
    void ExpectListsWhole() {
        const std::size_t n = Packs().Players.size();
        EXPECT_EQ(Packs().UnlockedStages.size(), n);
        EXPECT_EQ(Packs().LastStage.size(), n);
        EXPECT_EQ(Packs().ReachedLevel.size(), n);
    }
};

TEST_F(MenuPlayersTest, AScoreEntersItsTableBelowTheEqualOnes) {
    const struct {
        int score;
        int row;  // -1: no entry
    } cases[] = {{1500, 0}, {700, 4}, {150, 9}, {100, -1}, {20, -1}};
    for (const auto& c : cases) {
        FillTable();
        bEntryFirstCall = 1;
        ReturnWithScore(c.score);
        const auto& names = Packs().BestPlayers[1];
        const auto& scores = Packs().BestScores[1];
        if (c.row < 0) {
            EXPECT_TRUE(menu->bEntryDone) << c.score;
            EXPECT_EQ(bEntryFirstCall, 1) << c.score;  // the next game looks again
            EXPECT_EQ(scores[9], 100) << c.score;
            continue;
        }
        EXPECT_FALSE(menu->bEntryDone) << c.score;
        EXPECT_EQ(bEntryFirstCall, 0);
        EXPECT_EQ(menu->nEntryRow, c.row) << c.score;
        EXPECT_EQ(nScore, 0);
        EXPECT_EQ(scores[static_cast<std::size_t>(c.row)], c.score);
        EXPECT_EQ(names[static_cast<std::size_t>(c.row)], "ANONYMOUS");  // the player's name
        for (int i = 0; i < c.row; ++i) EXPECT_EQ(names[static_cast<std::size_t>(i)], "P" + std::to_string(i));
        for (int i = c.row + 1; i < 10; ++i)  // shifted down one; the old last row is gone
            EXPECT_EQ(names[static_cast<std::size_t>(i)], "P" + std::to_string(i - 1)) << c.score;
        EXPECT_FALSE(menu->Button(B::PrevGame).bEnabled);
        EXPECT_FALSE(menu->Button(B::NextGame).bEnabled);
        menu->OnKeyDown(static_cast<int>(VK_RETURN));
        EXPECT_TRUE(menu->bEntryDone);
        EXPECT_EQ(bEntryFirstCall, 1);
        EXPECT_TRUE(menu->Button(B::PrevGame).bEnabled);
        EXPECT_TRUE(menu->Button(B::NextGame).bEnabled);
    }
}

TEST_F(MenuPlayersTest, TheNameTakesSpaceDigitsAndCapitalsAndBecomesAnonymousWhenEmpty) {
    FillTable();
    ReturnWithScore(5000);
    const struct {
        std::vector<int> keys;
        std::string name;
    } cases[] = {
        {{'A', 'Z', ' ', '0', '9'}, "AZ 09"},
        {{0x2F, 0x5B, 0x10, static_cast<int>(VK_OEM_1), static_cast<int>(VK_ESCAPE), static_cast<int>(VK_F1)}, ""},
        {{'K', VK_BACK, VK_BACK, 'Q'}, "Q"},
        // A controller spells: up and down turn the last letter, right adds one, left
        // takes one away.
        {{VK_UP, VK_UP, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT}, "B9"},
    };
    for (const auto& c : cases) {
        HighscoreEditRows[static_cast<std::size_t>(menu->nEntryRow)].clear();
        for (int key : c.keys) menu->OnKeyDown(key);
        EXPECT_EQ(Packs().BestPlayers[1][0], c.name);
    }
    HighscoreEditRows[0].clear();
    menu->OnKeyDown(static_cast<int>(VK_RETURN));
    EXPECT_EQ(Packs().BestPlayers[1][0], "ANONYMOUS");
    EXPECT_EQ(Packs().BestScores[1][0], 5000);
}

TEST_F(MenuPlayersTest, ALetterIsAddedOnlyWhileTheNameIsNarrowerThan190Pixels) {
    FillTable();
    ReturnWithScore(5000);
    HighscoreEditRows[0].clear();
    Type(std::string(40, 'W'));
    const std::string name = Packs().BestPlayers[1][0];
    const std::string shorter = name.substr(0, name.size() - 1);
    EXPECT_GE(menu->ScoreFont.GetTextWidth(1.0, name.c_str()), 190);
    EXPECT_LT(menu->ScoreFont.GetTextWidth(1.0, shorter.c_str()), 190);
}

// A font that measures nothing (its glyphs lost) must not let a name outgrow the
// player file's 100 bytes.
TEST_F(MenuPlayersTest, ANameStaysInsideThePlayerFileWhateverTheFontMeasures) {
    menu->ScoreFont.Glyphs.clear();
    OpenPlayerPage();
    AddPlayer(std::string(300, 'M'));
    ASSERT_EQ(Packs().Players.size(), 2u);
    EXPECT_EQ(Packs().Players[1].size(), PackManager::kMaxNameLength);
    FillTable();
    ReturnWithScore(5000);
    Type(std::string(300, 'N'));
    EXPECT_EQ(Packs().BestPlayers[1][0].size(), PackManager::kMaxNameLength);
    menu->OnKeyDown(static_cast<int>(VK_RETURN));

    Packs().SaveProfiles();
    PackManager again;
    ASSERT_EQ(again.Players.size(), 2u);
    EXPECT_EQ(again.Players[1], std::string(PackManager::kMaxNameLength, 'M'));
    EXPECT_EQ(again.BestPlayers[1][0].size(), PackManager::kMaxNameLength);
}

TEST_F(MenuPlayersTest, ANewPlayerIsAddedChosenAndKeptInThePlayerFile) {
    OpenPlayerPage();
    AddPlayer("KIM");
    ASSERT_EQ(Packs().Players.size(), 2u);
    ExpectListsWhole();
    EXPECT_EQ(Packs().nPlayer, 1);
    EXPECT_EQ(Packs().UnlockedStages[1], 1);
    EXPECT_EQ(Packs().ReachedLevel[1], 0);
    EXPECT_EQ(menu->nEndRow, 2);
    EXPECT_EQ(HighlightRow(), 1);
    EXPECT_EQ(menu->Picture(P::Slider).Y, menu->SliderBottom);  // the last of two
    for (int id : {B::ChangeOk, B::ChangeNew, B::ScrollUp}) EXPECT_TRUE(menu->Button(id).bResponsive);

    // A row click chooses the player on it.
    const int x = menu->PlayerWindowX + 100;  // clear of the thumb's column
    Click(x, menu->PlayerRowsY + 115 + 5);
    EXPECT_EQ(Packs().nPlayer, 0);
    EXPECT_EQ(HighlightRow(), 0);
    Click(x, menu->PlayerRowsY + 115 + 22 + 5);
    EXPECT_EQ(Packs().nPlayer, 1);
    Click(x, menu->PlayerRowsY + 115 + 44 + 5);  // a row with no player
    EXPECT_EQ(Packs().nPlayer, 1);
    Click(x, menu->PlayerRowsY + 115);  // the rows' edge is outside
    EXPECT_EQ(Packs().nPlayer, 1);

    Packs().SaveProfiles();
    PackManager again;
    ASSERT_EQ(again.Players.size(), 2u);
    EXPECT_EQ(again.Players[1], "KIM");
    EXPECT_EQ(again.nPlayer, 1);

    // Ok takes the chosen player's progress to the Level page.
    Packs().UnlockedStages[1] = 3;
    Packs().ReachedLevel[1] = 14;
    menu->DoAction(A::ChangeOk);
    EXPECT_EQ(menu->nPage, MenuPage::Level);
    EXPECT_EQ(menu->nShownStage, 2);
    EXPECT_EQ(Packs().nLevel, 14);
    EXPECT_TRUE(menu->Button(B::Level21_30).bSelected);
}

TEST_F(MenuPlayersTest, AnEmptyOrTakenNameAddsNoPlayer) {
    OpenPlayerPage();
    AddPlayer("");
    EXPECT_FALSE(menu->bTypingName);
    EXPECT_FALSE(menu->bNameTaken);
    EXPECT_EQ(Packs().Players.size(), 1u);

    AddPlayer("ANONYMOUS");
    EXPECT_TRUE(menu->bNameTaken);
    EXPECT_FALSE(menu->Button(B::ChangeOk).bResponsive);
    EXPECT_EQ(Packs().Players.size(), 1u);
    ExpectListsWhole();
    // Only the message's Ok can be pressed now.
    Click(menu->Button(B::ChangeNew).HitRect.left + 5, menu->Button(B::ChangeNew).HitRect.top + 5);
    EXPECT_FALSE(menu->bTypingName);
    menu->DoAction(A::AlreadyOk);
    EXPECT_FALSE(menu->bNameTaken);
    EXPECT_TRUE(menu->Button(B::ChangeOk).bResponsive);
    EXPECT_EQ(menu->NewPlayerName, "");
}

// No way off the page leaves a name behind that has no progress: not Escape under the
// name-taken message, not the delete question, not closing while typing.
TEST_F(MenuPlayersTest, LeavingThePageLeavesNoUnfinishedName) {
    OpenPlayerPage();
    AddPlayer("ANONYMOUS");
    ASSERT_TRUE(menu->bNameTaken);
    menu->OnKeyDown(static_cast<int>(VK_ESCAPE));
    menu->OnKeyUp(static_cast<int>(VK_ESCAPE));
    EXPECT_EQ(menu->nPage, MenuPage::Level);
    EXPECT_FALSE(menu->bNameTaken);
    ExpectListsWhole();
    EXPECT_EQ(Packs().Players.size(), 1u);

    menu->DoAction(A::LevelChange);  // the page opens again with no question up
    EXPECT_TRUE(menu->Button(B::ChangeOk).bResponsive);
    menu->DoAction(A::ChangeNew);
    Type("HALF");
    Packs().SaveProfiles();  // as the program's end writes it
    PackManager again;
    EXPECT_EQ(again.Players.size(), 1u);
}

TEST_F(MenuPlayersTest, TheListIsFullAt127Players) {
    while (Packs().Players.size() < PackManager::kMaxPlayers) Packs().AddPlayer("N" + std::to_string(Packs().Players.size()));
    OpenPlayerPage();
    menu->DoAction(A::ChangeNew);
    EXPECT_FALSE(menu->bTypingName);
    Packs().SaveProfiles();
    PackManager again;
    EXPECT_EQ(again.Players.size(), PackManager::kMaxPlayers);
}

// Deleting the current player: the next takes its place in the highlight, the rows
// close up at the end of the list.
TEST_F(MenuPlayersTest, DeletingTheCurrentPlayer) {
    const struct {
        int count, current;
        int player, first, end, row;  // after
        std::string name;
    } cases[] = {
        {3, 0, 0, 0, 2, 0, "A1"},
        {3, 1, 1, 0, 2, 1, "A2"},
        {3, 2, 1, 0, 2, 1, "A1"},
        {6, 5, 4, 1, 5, 3, "A4"},
        {6, 2, 2, 0, 4, 2, "A3"},
        {2, 1, 0, 0, 1, 0, "ANONYMOUS"},
    };
    for (const auto& c : cases) {
        Players(c.count, c.current);
        Frame();
        ASSERT_TRUE(menu->Button(B::ChangeDelete).bEnabled);
        menu->DoAction(A::ChangeDelete);
        EXPECT_TRUE(menu->bConfirmDelete);
        menu->DoAction(A::DeleteYes);
        const std::string at = std::to_string(c.count) + " " + std::to_string(c.current);
        EXPECT_FALSE(menu->bConfirmDelete);
        EXPECT_EQ(Packs().nPlayer, c.player) << at;
        EXPECT_EQ(menu->nFirstRow, c.first) << at;
        EXPECT_EQ(menu->nEndRow, c.end) << at;
        EXPECT_EQ(HighlightRow(), c.row) << at;
        EXPECT_EQ(Packs().Players[static_cast<std::size_t>(Packs().nPlayer)], c.name) << at;
        ExpectListsWhole();
        if (c.count == 2) {
            EXPECT_EQ(menu->Picture(P::Slider).Y, menu->SliderTop);
        }
    }
    // With one player left Delete cannot be pressed.
    Frame();
    EXPECT_FALSE(menu->Button(B::ChangeDelete).bEnabled);
}

TEST_F(MenuPlayersTest, TheScrollArrowsMoveThroughTheList) {
    const struct {
        int count, current, action;
        int player, first, end, row;
    } cases[] = {
        {1, 0, A::ScrollDown, 0, 0, 1, 0},  {4, 3, A::ScrollDown, 3, 0, 4, 3}, {4, 0, A::ScrollUp, 0, 0, 4, 0},
        {5, 3, A::ScrollDown, 4, 1, 5, 3},  {5, 1, A::ScrollDown, 2, 0, 4, 2}, {5, 4, A::ScrollUp, 3, 1, 5, 2},
        {6, 2, A::ScrollUp, 1, 1, 5, 0},
    };
    for (const auto& c : cases) {
        Players(c.count, c.current);
        if (c.count == 6) {  // the rows [2, 6) shown: up from their first moves them
            menu->nFirstRow = 2;
            menu->nEndRow = 6;
        }
        menu->DoAction(c.action);
        const std::string at = std::to_string(c.count) + " " + std::to_string(c.current);
        EXPECT_EQ(Packs().nPlayer, c.player) << at;
        EXPECT_EQ(menu->nFirstRow, c.first) << at;
        EXPECT_EQ(menu->nEndRow, c.end) << at;
        EXPECT_EQ(HighlightRow(), c.row) << at;
    }
}

// The thumb follows a drag in the list's own space: above the window's top it stays at
// the top (the first player), and it does not jump when first moved.
TEST_F(MenuPlayersTest, DraggingTheThumbChoosesAPlayer) {
    Players(8, 0);
    const MenuSurface& thumb = menu->Picture(P::Slider);
    const int x = thumb.X + 15;
    const int y = thumb.Y + 12;
    MoveCursor(x, y);
    menu->OnMouseDown(x, y, false);
    ASSERT_TRUE(menu->bThumbGrabbed);
    MoveCursor(x, y);
    EXPECT_EQ(thumb.Y, menu->SliderTop);
    EXPECT_EQ(Packs().nPlayer, 0);
    MoveCursor(x, y + 100);
    EXPECT_EQ(thumb.Y, menu->SliderBottom);
    EXPECT_EQ(Packs().nPlayer, 7);
    EXPECT_EQ(menu->nFirstRow, 4);
    EXPECT_EQ(menu->nEndRow, 8);
    EXPECT_EQ(HighlightRow(), 3);
    MoveCursor(x, 2);  // above where the thumb was grabbed, near the window's top
    EXPECT_EQ(thumb.Y, menu->SliderTop);
    EXPECT_EQ(Packs().nPlayer, 0);
    EXPECT_EQ(menu->nFirstRow, 0);
    EXPECT_EQ(HighlightRow(), 0);
    menu->OnMouseUp(x, 2);
    EXPECT_FALSE(menu->bThumbGrabbed);
    MoveCursor(x, y + 100);
    EXPECT_EQ(Packs().nPlayer, 0);  // let go: it stays
}

TEST_F(MenuPlayersTest, TheCheatWordUnlocksEveryStage) {
    menu->UnlockAllLevels();
    EXPECT_EQ(Packs().UnlockedStages[0], 5);
    EXPECT_EQ(Packs().ReachedLevel[0], 21);
}

// After a game the Level page offers the start of the group the game ended in, and a
// game past a group on the last unlocked stage makes the next start available.
TEST_F(MenuPlayersTest, TheReturnFromAGameOffersTheStartItReached) {
    const struct {
        int level, reached, unlocked, stage;
        int nLevel, reachedAfter, selected;
    } cases[] = {
        {3, 0, 2, 1, 0, 0, B::Level1_10},     {9, 0, 2, 1, 7, 7, B::Level11_20},
        {9, 0, 3, 1, 7, 0, B::Level11_20},    {16, 7, 2, 1, 14, 14, B::Level21_30},
        {21, 14, 2, 1, 21, 21, B::LevelBoss}, {25, 14, 2, 1, 25, 14, -1},
    };
    for (const auto& c : cases) {
        Packs().nLevel = c.level;
        Packs().nStage = c.stage;
        Packs().ReachedLevel[0] = c.reached;
        Packs().UnlockedStages[0] = c.unlocked;
        for (int id : {B::Level1_10, B::Level11_20, B::Level21_30, B::LevelBoss}) menu->Button(id).bSelected = false;
        bEntryFirstCall = 1;
        ReturnWithScore(0);
        const std::string at = "level " + std::to_string(c.level) + " unlocked " + std::to_string(c.unlocked);
        EXPECT_EQ(Packs().nLevel, c.nLevel) << at;
        EXPECT_EQ(Packs().ReachedLevel[0], c.reachedAfter) << at;
        EXPECT_EQ(menu->nShownStage, c.stage) << at;
        for (int id : {B::Level1_10, B::Level11_20, B::Level21_30, B::LevelBoss})
            EXPECT_EQ(menu->Button(id).bSelected, id == c.selected) << at << " button " << id;
    }
}

}  // namespace
