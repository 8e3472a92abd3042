// Names typed in the menu: the name of a new high score, entered after the game that
// made it, and the name of a new player. Both take the same keys: space, the digits
// and the capitals by their key codes, Backspace, and Enter to finish. A controller
// spells too: up and down turn the last letter, right adds one, left takes one away.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "menus/Menu.h"
#include "platform/window.h"

int bEntryFirstCall = 1;
std::array<std::string, PackManager::kTableSize> HighscoreEditRows;
std::array<int, PackManager::kTableSize> HighscoreEditScores{};

namespace {

namespace B = MenuButtonId;
using namespace platform;

constexpr const char* kAnonymous = "ANONYMOUS";
// A letter is added only while the name is narrower than this.
constexpr int kNameWidthLimit = 190;
// The cursor after the name blinks every 30 time units.
constexpr double kBlinkPeriod = 30.0;
// Where the cursor waits after a game: on the high scores' Ok.
constexpr POINT kAfterGameCursor{345, 405};
// The letters a controller turns through, in order; they wrap round.
constexpr std::string_view kSpelledLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

bool IsNameKey(int key) { return key == VK_SPACE || (key >= '0' && key <= 'Z'); }

// Whether one more letter fits: narrower than the limit, and inside the player file's
// bound whatever the font measures.
bool HasRoom(BitmapFont& font, const std::string& name) {
    return name.size() < PackManager::kMaxNameLength && font.GetTextWidth(1.0, name.c_str()) < kNameWidthLimit;
}

void Append(BitmapFont& font, std::string& name, char c) {
    if (HasRoom(font, name)) name.push_back(c);
}

// The last letter turned by `step` through the spelled letters; an empty name starts
// with the first of them.
void TurnLastLetter(BitmapFont& font, std::string& name, int step) {
    if (name.empty()) {
        Append(font, name, kSpelledLetters.front());
        return;
    }
    const auto count = static_cast<int>(kSpelledLetters.size());
    const std::size_t at = kSpelledLetters.find(name.back());
    const int from = at == std::string_view::npos ? 0 : static_cast<int>(at);
    name.back() = kSpelledLetters[static_cast<std::size_t>((from + step + count) % count)];
}

void EditName(BitmapFont& font, std::string& name, int key) {
    if (IsNameKey(key)) {
        Append(font, name, static_cast<char>(key));
    } else if (key == static_cast<int>(VK_BACK) || key == static_cast<int>(VK_LEFT)) {
        if (!name.empty()) name.pop_back();
    } else if (key == static_cast<int>(VK_UP)) {
        TurnLastLetter(font, name, 1);
    } else if (key == static_cast<int>(VK_DOWN)) {
        TurnLastLetter(font, name, -1);
    } else if (key == static_cast<int>(VK_RIGHT)) {
        Append(font, name, kSpelledLetters.front());
    }
}

void Blink(double& time, std::string& cursor) {
    time += fUiFrameTime;
    if (time <= kBlinkPeriod) return;
    time = 0.0;
    cursor = cursor == "_" ? " " : "_";
}

std::size_t TableOf(int difficulty) {
    return static_cast<std::size_t>(std::clamp(difficulty, 0, PackManager::kDifficulties - 1));
}

}  // namespace

void Menu::OfferStartAfterGame() {
    const int level = PackManager.nLevel;
    const int stage = PackManager.nStage;
    const auto player = static_cast<std::size_t>(PackManager.nPlayer);
    // Getting past a group of seven on the player's last unlocked stage makes the next
    // group's start available.
    const bool lastUnlocked = Unlocked() == stage + 1;
    auto reach = [&](int start) {
        if (lastUnlocked && PackManager.nPlayer >= 0 && player < PackManager.ReachedLevel.size() &&
            PackManager.ReachedLevel[player] < start)
            PackManager.ReachedLevel[player] = start;
    };
    const std::initializer_list<int> starts = {B::Level1_10, B::Level11_20, B::Level21_30, B::LevelBoss};
    if (level < 7) {
        PackManager.nLevel = 0;
        SelectOnly(B::Level1_10, starts);
    } else if (level < 14) {
        reach(7);
        PackManager.nLevel = 7;
        SelectOnly(B::Level11_20, starts);
    } else if (level < 21) {
        reach(14);
        PackManager.nLevel = 14;
        SelectOnly(B::Level21_30, starts);
    } else if (level == 21) {
        reach(21);
        PackManager.nLevel = 21;
        SelectOnly(B::LevelBoss, starts);
    }
}

void Menu::EnterNewScore() {
    if (pMusic != nullptr) pMusic->ChangeMusic(kMenuMusicPath, true);
    Button(B::MainHighscore).bEnabled = false;
    Picture(MenuPicture::Screen).SetMorphCorners(PageShape(MenuPage::Highscore).data());
    platform::SetCursorPos(kAfterGameCursor.x, kAfterGameCursor.y);
    ptCursor = kAfterGameCursor;

    OfferStartAfterGame();
    nShownStage = std::clamp(PackManager.nStage, 0, kStages - 1);
    Button(B::LevelPrevious).bEnabled = nShownStage != 0;
    Button(B::LevelNext).bEnabled = nShownStage != kStages - 1;

    const std::size_t table = TableOf(nDifficulty);
    HighscoreEditRows = PackManager.BestPlayers[table];
    HighscoreEditScores = PackManager.BestScores[table];
    // A score goes below every equal one: it must beat a row to take its place.
    int row = 0;
    while (row < ::PackManager::kTableSize && nScore <= HighscoreEditScores[static_cast<std::size_t>(row)]) ++row;
    if (row == ::PackManager::kTableSize) {
        bEntryDone = true;  // no entry; the next return from a game looks again
        return;
    }
    for (int i = ::PackManager::kTableSize - 1; i > row; --i) {
        HighscoreEditRows[static_cast<std::size_t>(i)] = HighscoreEditRows[static_cast<std::size_t>(i - 1)];
        HighscoreEditScores[static_cast<std::size_t>(i)] = HighscoreEditScores[static_cast<std::size_t>(i - 1)];
    }
    nEntryRow = row;
    Button(B::PrevGame).bEnabled = false;
    Button(B::NextGame).bEnabled = false;
    HighscoreEditScores[static_cast<std::size_t>(row)] = nScore;
    // The player's own name, cut to what a typed one may be.
    std::string name = CurrentPlayerName();
    if (name.size() > ::PackManager::kMaxNameLength) name.resize(::PackManager::kMaxNameLength);
    HighscoreEditRows[static_cast<std::size_t>(row)] = name;
    nScore = 0;
    bEntryFirstCall = 0;
}

void Menu::UpdateHighscoreEntry(int key) {
    if (bEntryFirstCall) {
        EnterNewScore();
        if (bEntryFirstCall) return;
    }
    const std::size_t table = TableOf(nDifficulty);
    std::string& name = HighscoreEditRows[static_cast<std::size_t>(nEntryRow)];
    if (key == static_cast<int>(VK_RETURN)) {
        if (name.empty()) name = kAnonymous;
        bEntryDone = true;
        bEntryFirstCall = 1;
        Button(B::PrevGame).bEnabled = true;
        Button(B::NextGame).bEnabled = true;
        PackManager.BestPlayers[table] = HighscoreEditRows;
        PackManager.BestScores[table] = HighscoreEditScores;
        return;
    }
    EditName(ScoreFont, name, key);
    Blink(EntryBlinkTime, CursorChar);
    // The page always shows the table as it is being edited.
    PackManager.BestPlayers[table] = HighscoreEditRows;
    PackManager.BestScores[table] = HighscoreEditScores;
}

void Menu::TypePlayerName(int key) {
    if (key == static_cast<int>(VK_RETURN)) {
        DoAction(MenuAction::NewPlayerOk);
        return;
    }
    EditName(ScoreFont, NewPlayerName, key);
    Blink(NameBlinkTime, CursorChar);
}
