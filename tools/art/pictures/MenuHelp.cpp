// The six help pages (560 x 350, over the frosted panel at (120, 24) of the screen):
// the monsters, how to play, the big snowballs, the bonuses, the level-clear rewards,
// and the stages. The game draws the monsters' and the bonuses' own animations on the
// first, fourth and fifth page at the places MenuSurfaces.ini gives; these pages leave
// room for them and name each one beside it.
#include <string>
#include <vector>

#include "kit/Canvas.h"
#include "kit/MenuKit.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"

namespace art {
namespace {

using namespace palette;

// Draws the help pages, one function and one canvas of the same size for each, and registers them
// under numbered names. None of them paints a background, as the panel is already on the screen.
// Pages that name animations pass screen positions to Entries, which turns them into page
// positions; everything else is placed in page coordinates directly. Title, Entries and Key hold
// the shared lettering, so a change there shows on several pages at once.
constexpr int kWidth = 560, kHeight = 350;
// The page's corner on the screen: the animations' places are screen places.
constexpr double kPageX = 120, kPageY = 24;

// The pages share this heading position, so their content has to start below y 36; the highest
// entry name, on the monsters' page, has its baseline at 74.
void Title(cairo_t* cr, const char* text) { menu::Heading(cr, text, kWidth / 2.0, 36, 28); }

// A name and its line of explanation beside an animation centred at the screen point
// (ax, ay).
struct Entry {
    // Screen coordinates, unlike the other positions in these pages. They have to match the place
    // where the game draws the animation, or the text drifts away from its picture.
    double ax, ay;
    const char* name;
    const char* line;
};

// gap is the distance from the animation's centre to the text, so it must exceed half the
// animation's width. The pages pass 40, 26 or 48.
void Entries(cairo_t* cr, const std::vector<Entry>& entries, double gap, double nameSize = 16) {
    for (const Entry& e : entries) {
        // Subtracting the page's corner gives page coordinates: the Red Imp at (170, 100) with a
        // gap of 40 gets x = 170 - 120 + 40 = 90 and y = 100 - 24 = 76.
        const double x = e.ax - kPageX + gap, y = e.ay - kPageY;
        // The two baselines straddle the animation's centre, the name 2 above it and the
        // explanation 15 below, so the pair reads as level with the picture.
        menu::Body(cr, e.name, x, y - 2, nameSize, Align::Left, menu::kInk, Face::Bold);
        menu::Body(cr, e.line, x, y + 15, 12.5, Align::Left, ShadeOf(menu::kInk, 0.0).WithAlpha(0.85));
    }
}

// A rounded key cap with its letter.
void Key(cairo_t* cr, Box box, const char* text) {
    ShapeStyle cap{kSnow, 2.5};
    cap.shade = 0.25;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, box, 7); }, cap);
    // The text is placed by its baseline, so it goes 5 below the cap's middle to look centred.
    menu::Body(cr, text, box.cx(), box.cy() + 5, 14, Align::Centre, menu::kInk, Face::Bold);
}

toolkit::Image DrawMonsters() {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    Title(cr, "THE MONSTERS");
    // Two columns with rows 54 apart. The right one has a row fewer, which leaves its foot free
    // for the warning below.
    Entries(cr, {{170, 100, "Red Imp", "Runs, hops over walls, rolls"},
                 {170, 154, "Green Frog", "Spits bubbles at you"},
                 {170, 208, "Frost Fox", "Leaps up onto the ledges"},
                 {170, 262, "Snowy Owl", "Flies in long, high hops"},
                 {170, 316, "Tusk Boar", "Charges along your row"},
                 {430, 100, "Whirlwind", "Flies at you and shoots"},
                 {430, 154, "Bomber", "Leaves bombs behind it"},
                 {430, 208, "Wind-up Bomb", "Thrown at you by the bosses"},
                 {430, 262, "Ghost", "Comes when you take too long"}},
            40);
    // This position is in page coordinates, with no corner subtracted: y 328 lies clear of the
    // Ghost's explanation, at 262 - 24 + 15 = 253.
    menu::Body(cr, "Touch one and you lose a life!", 440, 328, 14, Align::Centre, kBerry, Face::Bold);
    return canvas.ToImage();
}

toolkit::Image DrawHowToPlay() {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    Title(cr, "HOW TO PLAY");
    // The keys of play as they come: arrows, and Ctrl to throw.
    Key(cr, {74, 78, 34, 30}, "\xE2\x86\x90");
    Key(cr, {112, 78, 34, 30}, "\xE2\x86\x92");
    menu::Body(cr, "walk and run", 160, 99, 15, Align::Left, menu::kInk, Face::Bold);
    // Centred over the pair above: the two caps span 74 to 146, whose middle is 110, and 93 + 34 /
    // 2 is 110 too.
    Key(cr, {93, 118, 34, 30}, "\xE2\x86\x91");
    menu::Body(cr, "jump", 160, 139, 15, Align::Left, menu::kInk, Face::Bold);
    // A width of 72 equals two 34 wide caps and the 4 between them, so the wide keys line up with
    // the arrows and the labels can all start at 160.
    Key(cr, {74, 158, 72, 30}, "Ctrl");
    menu::Body(cr, "throw a snowball", 160, 179, 15, Align::Left, menu::kInk, Face::Bold);
    Key(cr, {74, 198, 72, 30}, "Esc");
    menu::Body(cr, "pause", 160, 219, 15, Align::Left, menu::kInk, Face::Bold);
    menu::Paragraph(cr,
                    {"Throw snowballs at a monster until it is", "snowed under: it turns into a big snowball.",
                     "Clear every monster to finish the level.", "The keys can be changed in Options."},
                    74, 262, 14, 20);
    DrawBall(cr, 440, 108, 9, kSnow, 2.5);
    DrawBall(cr, 470, 96, 7, kSnow, 2.5);
    DrawPomka(cr, 440, 232, {.height = 150, .look = 0.8, .holdSnowball = true, .flip = true});
    return canvas.ToImage();
}

toolkit::Image DrawBigSnowballs() {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    Title(cr, "BIG SNOWBALLS");
    // The rules and numbers here are plain text, not read from the game, so a change to the game's
    // rules has to be repeated by hand.
    menu::Paragraph(cr,
                    {"Walk into a big snowball to push it.", "Throw right beside it to kick it rolling.",
                     "A rolling snowball sweeps up every monster", "it meets, and each one drops a bonus.",
                     "It bursts after eight bounces off the walls.", "Roll one into a boss to hurt it."},
                    40, 80, 15, 24);
    menu::Paragraph(cr, {"Hurry! A slow level brings the clock,", "and after it the ghosts."}, 40, 240, 15, 24,
                    Align::Left, kBerry);
    // A big snowball rolling off, speed lines behind it.
    DrawBall(cr, 470, 290, 34, kSnow, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kMidBlue.WithAlpha(0.6));
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 3; ++i) {
        // Each lower line starts 10 further left but ends only 6 further left, so the lengths grow
        // 34, 38, 42.
        cairo_move_to(cr, 390 - i * 10, 272 + i * 16);
        cairo_line_to(cr, 424 - i * 6, 272 + i * 16);
    }
    // All three lines are gathered in one path and stroked once, with the colour, width and round
    // caps set above.
    cairo_stroke(cr);
    DrawPomka(cr, 460, 200, {.height = 96, .look = -0.6, .happy = true, .flip = true});
    return canvas.ToImage();
}

toolkit::Image DrawBonuses() {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    Title(cr, "BONUSES");
    // Rows are 46 apart here, closer than the monsters', with a smaller gap and name size to suit.
    // Power-ups fill the left column and point bonuses the right; the point values are literal
    // text as well.
    Entries(cr, {{170, 100, "Bobble hat", "One more life"},
                 {170, 146, "Thunder badge", "Stronger snowballs"},
                 {170, 192, "Slingshot", "Longer throws"},
                 {170, 238, "Winged skate", "Faster running"},
                 {170, 284, "Propeller cap", "Fly, and nothing can hurt you"},
                 {430, 100, "Cookie", "300 points"},
                 {430, 146, "Cocoa", "500 points"},
                 {430, 192, "Gingerbread", "800 points"},
                 {430, 238, "Gift", "1000 points"},
                 {430, 284, "Cake", "1200 points"},
                 {430, 330, "Trophy", "1500 points"}},
            26, 15);
    // Fits under the shorter left column, whose last explanation is at 284 - 24 + 15 = 275.
    menu::Paragraph(cr, {"A power-up you already have", "gives 5000 points instead."}, 24, 318, 13, 18,
                    Align::Left, kBerry);
    return canvas.ToImage();
}

toolkit::Image DrawRewards() {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    Title(cr, "ONE KICK, ONE LEVEL");
    // Only three rows, 78 apart, with the widest gap of the three lists: the text starts at 190 -
    // 120 + 48 = 118.
    Entries(cr, {{190, 112, "GREAT  10000", "One kick knocks out every monster"},
                 {190, 190, "NICE  5000", "One kick, and one more snowball set rolling"},
                 {190, 268, "GOOD  2000", "One kick, and two more set rolling"}},
            48, 17);
    // With centred alignment the x given is the middle of the lines, hence half the page's width
    // and not a left margin.
    menu::Paragraph(cr, {"Finish a level with a single kick: the reward drops", "onto every spot where the level ends."},
                    kWidth / 2.0, 318, 14, 20, Align::Centre, kBerry);
    return canvas.ToImage();
}

toolkit::Image DrawStages() {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    Title(cr, "STAGES AND PLAYERS");
    // The lives and level numbers are fixed wording too, and must be kept in step with the game's
    // difficulties and stages.
    menu::Paragraph(cr,
                    {"The warm-up and four stages, each with a boss", "at its end: beat it to open the next stage.",
                     "", "Once you reach level 8, 15 or the boss of a stage,", "you may start the stage there.", "",
                     "Easy gives you 100 lives, Normal and Hard 10.", "",
                     "Each player keeps their own progress; the best", "scores of each difficulty are kept too."},
                    40, 80, 15, 24);
    Sparkle(cr, 520, 70, 10, kGold);
    Sparkle(cr, 500, 300, 7, kSnow);
    return canvas.ToImage();
}

// Initialising this constant does the registering as the program starts. The names count from 0,
// so the pages with animations are 0, 3 and 4. The chain stops at the first registration that
// yields false, leaving the later pages unregistered.
const bool registered =
    RegisterPicture("menu-helppage0", DrawMonsters) && RegisterPicture("menu-helppage1", DrawHowToPlay) &&
    RegisterPicture("menu-helppage2", DrawBigSnowballs) && RegisterPicture("menu-helppage3", DrawBonuses) &&
    RegisterPicture("menu-helppage4", DrawRewards) && RegisterPicture("menu-helppage5", DrawStages);

}  // namespace
}  // namespace art
