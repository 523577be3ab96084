/*
 * Draws tutorial pages one frame at a time and checks the recorded draw calls for texts, tiles,
 * counters and bars at their exact places. A small scene that draws nothing but its page is set to
 * a tutorial and page number, stepped once, and its calls are copied out and searched by position.
 * The later tests walk the full list of pages, to see that the art exists and that the texts,
 * measured with the real font in two languages, fit between the pictures and inside the panel. The
 * last test checks the wrapping and measuring that this fit relies on.
 */
#include "tutorials/tutorial_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "localisation/update_language.h"
#include "core/texts.h"
#include "wordplay/board.h"

namespace {

// A scene that shows just its page, so a frame's drawing is the page's own.
class test_tutorial_page : public parent_tutorial {
  GF_KIND(test_tutorial_page, parent_tutorial)
  void on_draw(Canvas& canvas) override { draw_tutorial_page(game(), canvas, *this); }
};

// Keeps one kit and one page scene for a whole test, so a test can draw many pages in turn. The
// runtime creates the scene, and the pointer here is only for setting its fields.
struct PageKit {
  Kit kit;
  test_tutorial_page* scene = nullptr;
  PageKit() {
    kit.step();  // into the first scene, which the page then stands in
    scene = kit.rt().create<test_tutorial_page>(540, 810);
  }
  // Draws one frame of the page and returns what it drew.
  std::vector<DrawCall> draw(int tutorial, int page, int counter = 0) {
    // The fields have to be set before the step, because the page reads them while it draws. The
    // calls are copied out of the canvas, so pointers found in the returned vector stay good while
    // that vector lives, even when further pages are drawn.
    scene->tutorial = tutorial;
    scene->page = page;
    scene->counter = counter;
    kit.step();
    return {kit.canvas().calls().begin(), kit.canvas().calls().end()};
  }
};

// Positions are compared exactly, so a text that moves by a fraction is not found and gives null.
// With several texts at one spot the first drawn wins. The pointer aims into the caller's vector,
// which must outlive it.
const DrawCall* text_at(const std::vector<DrawCall>& calls, double x, double y) {
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Kind::text && c.x == x && c.y == y) return &c;
  return nullptr;
}

// The matches keep their drawing order, which lets a caller take front and back as the first and
// last letter of a word drawn from left to right.
std::vector<const DrawCall*> sprites_named(const std::vector<DrawCall>& calls,
                                           const std::string& name, double y) {
  std::vector<const DrawCall*> out;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Kind::sprite && c.name == name && c.y == y) out.push_back(&c);
  return out;
}

using Key = std::string Texts::*;

}  // namespace

TEST(TutorialPages, TitleAndTextsComeFromTheirKeys) {
  struct Case {
    int tutorial, page;
    Key title, upper1, upper2, lower1, lower2;
  };
  using T = Texts;
  // The cases hold pointers to the text members, not the texts, so the expected strings are read
  // from the game and hold in whichever language is loaded. A null lower2 means that the lower
  // text is one sentence, with no blank added after it.
  const Case cases[] = {
      {0, 1, &T::TXT_TUTORIAL_BASIC_TITLE, &T::TXT_TUTORIAL_BASIC_1, &T::TXT_TUTORIAL_BASIC_2,
       &T::TXT_TUTORIAL_BASIC_3, &T::TXT_TUTORIAL_BASIC_4},
      {4, 3, &T::TXT_TUTORIAL_POWER_TITLE, &T::TXT_TUTORIAL_POWER_9, &T::TXT_TUTORIAL_POWER_10,
       &T::TXT_TUTORIAL_POWER_11, &T::TXT_TUTORIAL_POWER_12},
      {11, 1, &T::TXT_CONGRATULATIONS, &T::TXT_TUTORIAL_UNLOCK_1, &T::TXT_TUTORIAL_UNLOCK_2,
       &T::TXT_TUTORIAL_UNLOCK_3, &T::TXT_TUTORIAL_UNLOCK_4},
      {19, 1, &T::TXT_TUTORIAL_INTRO_TITLE, &T::TXT_TUTORIAL_SKULLS_1, &T::TXT_TUTORIAL_SKULLS_2,
       &T::TXT_TUTORIAL_SKULLS_3, &T::TXT_TUTORIAL_SKULLS_4},
      {20, 2, &T::TXT_TUTORIAL_BASIC_TITLE, &T::TXT_TUTORIAL_BASIC_5, &T::TXT_TUTORIAL_BASIC_6,
       &T::TXT_TUTORIAL_BASIC_7, &T::TXT_TUTORIAL_BASIC_8},
      // Free mode tells the colour bonus in its first sentence only.
      {20, 3, &T::TXT_TUTORIAL_BASIC_TITLE, &T::TXT_TUTORIAL_BASIC_9, &T::TXT_TUTORIAL_BASIC_10,
       &T::TXT_TUTORIAL_BASIC_11, nullptr},
  };
  PageKit pk;
  Game& g = pk.kit.game();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tutorial) + "/" + std::to_string(c.page));
    auto calls = pk.draw(c.tutorial, c.page);
    const DrawCall* title = text_at(calls, 540, 240);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->name, g.*c.title);
    EXPECT_EQ(title->font, g.font_arial_45);
    EXPECT_EQ(title->text.halign, HAlign::center);
    const DrawCall* upper = text_at(calls, 540, 585);
    const DrawCall* lower = text_at(calls, 540, 1065);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->name, g.*c.upper1 + " " + g.*c.upper2);
    EXPECT_EQ(lower->name, c.lower2 ? g.*c.lower1 + " " + g.*c.lower2 : g.*c.lower1);
    for (const DrawCall* t : {upper, lower}) {
      EXPECT_EQ(t->font, g.font_arial_30);
      EXPECT_EQ(t->text.valign, VAlign::top);
      EXPECT_EQ(t->text.halign, HAlign::center);
      EXPECT_DOUBLE_EQ(t->text.wrap_width, 840);
      EXPECT_EQ(t->color, colors::white);
    }
  }
}

TEST(TutorialPages, LongWordShrinksToFourTilesAndPrintsItsPoints) {
  PageKit pk;
  Game& g = pk.kit.game();
  g.theme = 2;
  struct Case {
    std::string word;
    double scale;
    std::string plain, bonus;
  };
  // A letter is worth 100 points and the bonus doubles the word: seven letters give 700 and 1400,
  // four give 400 and 800. Seven tiles share the width of four, hence the scale of 4/7, and four
  // letters keep full size.
  for (const Case& c : {Case{"LETTERS", 4.0 / 7, "700", "1400"}, Case{"WORD", 1, "400", "800"}}) {
    SCOPED_TRACE(c.word);
    g.TXT_WORD = c.word;
    auto calls = pk.draw(0, 3);
    // The word's right edge stays at 600 whatever the scale. At 4/7 the last tile's centre is 540
    // + 120 * (3/7) / 2, about 565.7, and half its width, about 34.3, reaches 600. At full size it
    // is 540 + 60.
    const double right_end = 540 + 120 * (1 - c.scale) / 2;
    for (double y : {480.0, 960.0}) {
      auto faces = sprites_named(calls, "spr_letter", y);
      ASSERT_EQ(faces.size(), c.word.size());
      EXPECT_NEAR(faces.back()->x, right_end, 1e-9);
      EXPECT_NEAR(faces.back()->sprite.xscale, c.scale, 1e-9);
      // There is one step fewer than there are letters: six steps of 120 * 4/7 for LETTERS, about
      // 411.4, and three of 120 for WORD, 360.
      EXPECT_NEAR(faces.back()->x - faces.front()->x, 120 * c.scale * (c.word.size() - 1), 1e-9);
      // The upper word cycles the colours from the theme; the lower one keeps it.
      EXPECT_EQ(faces[1]->image, y == 480 ? 3 : 2);
    }
    ASSERT_NE(text_at(calls, 780, 480), nullptr);
    EXPECT_EQ(text_at(calls, 780, 480)->name, c.plain);
    ASSERT_NE(text_at(calls, 780, 960), nullptr);
    EXPECT_EQ(text_at(calls, 780, 960)->name, c.bonus);
    EXPECT_EQ(text_at(calls, 660, 480)->name, "=");
  }
}

TEST(TutorialPages, TimePageShowsTheScenesCounter) {
  PageKit pk;
  // Two different values show that the number comes from the scene's counter and is not fixed in
  // the page.
  for (int counter : {60, 57}) {
    auto calls = pk.draw(2, 1, counter);
    ASSERT_NE(text_at(calls, 540, 995), nullptr);
    EXPECT_EQ(text_at(calls, 540, 995)->name, std::to_string(counter));
    EXPECT_EQ(sprites_named(calls, "spr_time_60x60", 930).size(), 1u);
  }
}

TEST(TutorialPages, BingoBoxesFillInTheLightShades) {
  PageKit pk;
  auto calls = pk.draw(15, 1);
  // Per box: the right end of its coloured columns, by row.
  std::map<std::pair<double, double>, double> right_end;  // (box left, row top) -> last column
  const Color grey{102, 102, 102};
  int grey_boxes = 0;
  double grey_left = -1;
  for (const DrawCall& c : calls) {
    if (c.kind != DrawCall::Kind::line) continue;
    if (c.color == grey) {
      // A box is drawn as vertical lines one unit apart, from left to right. A grey line that does
      // not directly follow the one before it therefore starts a new box, and so does the jump
      // back to the left for the second picture. The start value of -1 makes the first grey line
      // count as well.
      if (c.x != grey_left + 1) ++grey_boxes;
      grey_left = c.x;
      continue;
    }
    // Each coloured box is 60 wide and told apart by its shade and its left side. The height picks
    // the picture, above or below 700, and the maximum keeps the last coloured column.
    for (auto [left, colour] : {std::pair{420.0, 1}, {510.0, 2}, {690.0, 4}})
      if (c.color == get_subcolor(colour, 0) && c.x >= left && c.x <= left + 60) {
        double& end = right_end[{left, c.y < 700 ? 490.0 : 970.0}];
        end = std::max(end, c.x);
      }
  }
  EXPECT_EQ(grey_boxes, 10) << "five grey boxes in each picture";
  // The upper boxes are filled in part: 12 of 60 is a fifth, 30 is half and 48 is four fifths. In
  // the lower picture they are all full. A box with no coloured line reads as 0 from the map and
  // fails here.
  EXPECT_DOUBLE_EQ((right_end[{420, 490}]), 432);
  EXPECT_DOUBLE_EQ((right_end[{510, 490}]), 540);
  EXPECT_DOUBLE_EQ((right_end[{690, 490}]), 738);
  for (double left : {420.0, 510.0, 690.0}) EXPECT_DOUBLE_EQ((right_end[{left, 970}]), left + 60);
  EXPECT_EQ(sprites_named(calls, "spr_check_60x60", 1000).size(), 3u);
  const DrawCall* word = text_at(calls, 540, 450);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->name, pk.kit.game().TXT_BINGO_EXAMPLE);
}

TEST(TutorialPages, EveryPageOfEveryTutorialIsThereAndItsArtExists) {
  const std::map<int, int> pages{{0, 5},  {1, 2},  {2, 1},  {3, 2}, {4, 3},  {5, 1},
                                 {6, 1},  {7, 2},  {8, 2},  {9, 1}, {10, 1}, {11, 1},
                                 {14, 2}, {15, 2}, {19, 1}, {20, 3}};
  std::map<int, int> listed;
  // Only the highest page number is kept for each tutorial, so a gap in the numbering would not
  // show in this comparison. The loop below draws the pages from 1 up to the count and needs a
  // text and a picture on each.
  for (TutorialPageId id : tutorial_page_ids())
    listed[id.tutorial] = std::max(listed[id.tutorial], id.page);
  EXPECT_EQ(listed, pages);
  PageKit pk;
  const SpriteSheet& sheet = pk.kit.canvas().sprites();
  ASSERT_NE(sheet.find("spr_letter"), nullptr) << "the game's own sprites are loaded";
  for (auto [tutorial, count] : pages)
    for (int page = 1; page <= count; ++page) {
      SCOPED_TRACE(std::to_string(tutorial) + "/" + std::to_string(page));
      auto calls = pk.draw(tutorial, page);
      int in_pictures = 0;
      for (const DrawCall& c : calls) {
        if (c.kind != DrawCall::Kind::sprite || c.y < 400 || c.y > 1040) continue;
        ++in_pictures;
        const SpriteInfo* info = sheet.find(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        // Frames count from zero, so the image must stay below the number of frames.
        EXPECT_LT(c.image, info->frames) << c.name;
      }
      EXPECT_NE(text_at(calls, 540, 585), nullptr);
      EXPECT_GT(in_pictures, 0);
    }
}

// The top of what a page draws between its upper text and its lower text:
// sprites by their frame, texts by their height, bars by their lines.
double lower_picture_top(const std::vector<DrawCall>& calls, const SpriteSheet& sheet,
                         const FontLibrary& fonts) {
  // Starting from the lower text means that a page with no picture in between returns that height,
  // which is too low down to pass the caller's check against 960.
  double top = tutorial_lower_text_y;
  for (const DrawCall& c : calls) {
    // Both bounds are strict, because the upper and lower texts are drawn exactly on them and must
    // not count as part of the picture.
    if (c.y <= tutorial_upper_text_y || c.y >= tutorial_lower_text_y) continue;
    double t = c.y;
    if (c.kind == DrawCall::Kind::sprite) {
      // The origin is scaled with the sprite, so a tile drawn at half size reaches only half as
      // far above its position.
      if (const SpriteInfo* info = sheet.find(c.name)) t = c.y - info->yorigin * c.sprite.yscale;
    } else if (c.kind == DrawCall::Kind::text && c.text.valign == VAlign::middle) {
      t = c.y - fonts.text_height(c.font, c.name) / 2;
    } else if (c.kind == DrawCall::Kind::line) {
      t = std::min(c.y, c.y2);
    }
    top = std::min(top, t);
  }
  return top;
}

// Every tutorial text, in both languages and measured with the real font,
// stays inside the panel and ends above what follows it: the upper text
// above its page's lower picture, the lower text above the page buttons.
TEST(TutorialPages, TextsFitTheirPanelInBothLanguages) {
  constexpr double buttons_top = 1380 - 55;
  PageKit pk;
  Game& g = pk.kit.game();
  FontLibrary& fonts = g.plat.fonts;
  ASSERT_TRUE(fonts.valid(g.font_arial_30)) << "measured with the real face";
  const SpriteSheet& sheet = pk.kit.canvas().sprites();
  const SpriteInfo* panel = sheet.find("spr_inventory_splash");
  ASSERT_NE(panel, nullptr);
  // The edges come from the panel sprite's own size and origin, placed at 540, 810, so new panel
  // art moves the limits with it.
  const double panel_left = 540 - panel->xorigin, panel_right = panel_left + panel->width;
  const double panel_bottom = 810 - panel->yorigin + panel->height;
  for (const char* lang : {"en-GB", "no-NB"}) {
    // The switch has to come before the page texts are fetched, since they are taken from the
    // game's current language.
    update_language(g, lang);
    for (TutorialPageId id : tutorial_page_ids()) {
      const TutorialPageTexts t = tutorial_page_texts(g, id.tutorial, id.page);
      SCOPED_TRACE(std::string(lang) + " " + std::to_string(id.tutorial) + "/" +
                   std::to_string(id.page));
      EXPECT_NE(t.upper.find("TXT_"), 0u) << "the language file has the text";
      EXPECT_NE(t.lower.find("TXT_"), 0u) << "the language file has the text";
      // The page alone, without the screen under it.
      pk.scene->tutorial = id.tutorial;
      pk.scene->page = id.page;
      RecordingCanvas page(fonts, sheet);
      draw_tutorial_page(g, page, *pk.scene);
      const std::vector<DrawCall> calls(page.calls().begin(), page.calls().end());
      const double picture_top = lower_picture_top(calls, sheet, fonts);
      EXPECT_GT(picture_top, 850) << "the lower picture stands where its row is";
      EXPECT_LT(picture_top, 960) << "the lower picture was found";
      // A wrap of -1 measures the title as a single line. It must leave 80 of the panel's width
      // free, 40 on each side when centred.
      const TextExtent title = fonts.text_extent(g.font_arial_45, t.title, -1);
      EXPECT_LE(title.width, panel->width - 80) << t.title;
      struct Block {
        const std::string& text;
        double top, limit;
      };
      // The blocks refer to the strings in t without copying them, so t must stay alive through
      // the loop. The upper text is limited by this page's own picture, the lower one by the fixed
      // top of the buttons.
      for (const Block& b : {Block{t.upper, tutorial_upper_text_y, picture_top},
                             Block{t.lower, tutorial_lower_text_y, buttons_top}}) {
        const TextExtent e = fonts.text_extent(g.font_arial_30, b.text, tutorial_text_wrap);
        EXPECT_LE(e.width, tutorial_text_wrap) << b.text;
        EXPECT_GE(540 - e.width / 2, panel_left) << b.text;
        EXPECT_LE(540 + e.width / 2, panel_right) << b.text;
        EXPECT_LE(b.top + e.height, std::min(b.limit, panel_bottom))
            << b.text << " is " << fonts.wrap_lines(g.font_arial_30, b.text, 840).size()
            << " lines";
      }
    }
  }
}

TEST(TextExtent, WrapsAtBlanksAndStacksLinesOneLineHeightApart) {
  Kit kit;
  kit.step();
  Game& g = kit.game();
  FontLibrary& fonts = g.plat.fonts;
  const FontId f = g.font_arial_30;
  ASSERT_TRUE(fonts.valid(f));
  const double word = fonts.text_width(f, "word");
  const std::string text = "word word word";
  EXPECT_EQ(fonts.wrap_lines(f, text, -1).size(), 1u);
  // Room for two words a line: two lines, the widest two words wide.
  const double two = fonts.text_width(f, "word word");
  // The extra 1 gives the two words room to spare, so the result does not hang on how an exact fit
  // is rounded.
  auto lines = fonts.wrap_lines(f, text, two + 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "word word");
  EXPECT_EQ(lines[1], "word");
  TextExtent e = fonts.text_extent(f, text, two + 1);
  EXPECT_DOUBLE_EQ(e.width, two);
  // The last line counts with its full text height and the line before it adds one line height, so
  // n lines measure one text height plus n - 1 line heights.
  EXPECT_DOUBLE_EQ(e.height, fonts.text_height(f, "x") + fonts.line_height(f));
  // A word wider than the wrap keeps a line of its own; a newline always breaks.
  EXPECT_EQ(fonts.wrap_lines(f, text, word / 2).size(), 3u);
  EXPECT_EQ(fonts.wrap_lines(f, "a\nb", 1000).size(), 2u);
}
