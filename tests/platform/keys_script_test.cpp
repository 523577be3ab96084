// The script's key and text lines, and the window's kept placement.

#include <gtest/gtest.h>

#include "platform/host/window_settings.h"
#include "platform/input/input_script.h"

namespace {

TEST(ScriptKeys, KeyAndTextLinesBecomeTheEventsAWindowSends) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(
      s.parse("3 key return\n3 key shift+tab\n4 key escape\n4 key space\n5 key q\n"
              "6 text ø\n7 text two words  \n8 key back\n",
              &error))
      << error;
  auto three = s.events_at(3);
  ASSERT_EQ(three.size(), 2u);
  EXPECT_EQ(three[0].kind, RawInputKind::key);
  EXPECT_EQ(three[0].key.key, InputKey::enter);
  EXPECT_EQ(three[1].key.key, InputKey::tab);
  EXPECT_TRUE(three[1].key.shift);
  auto four = s.events_at(4);
  ASSERT_EQ(four.size(), 2u);
  EXPECT_EQ(four[0].kind, RawInputKind::key_back) << "Escape is the back key";
  EXPECT_EQ(four[1].kind, RawInputKind::key_space);
  EXPECT_EQ(s.events_at(5)[0].key.letter, 'q');
  EXPECT_EQ(s.events_at(6)[0].text, "ø");
  EXPECT_EQ(s.events_at(7)[0].text, "two words");
  EXPECT_EQ(s.events_at(8)[0].kind, RawInputKind::key_back);
}

TEST(ScriptKeys, BadKeyAndTextLinesSayWhy) {
  struct Case {
    const char* text;
    const char* says;
  };
  for (const Case& c :
       {Case{"1 key", "line 1: 'key' takes one name"},
        Case{"1 key return now", "line 1: 'key' takes one name"},
        Case{"1 key hyper", "line 1: unknown key 'hyper'"},
        Case{"1 key shift+", "line 1: unknown key"},
        Case{"1 text", "line 1: 'text' takes the text typed"},
        Case{"1 text   ", "line 1: 'text' takes the text typed"},
        Case{"1 press 3 4", "unknown event 'press' (down, move, up, tap, key, text)"}}) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(s.parse(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    EXPECT_TRUE(s.empty());
  }
}

TEST(WindowSettings, APlacementComesBackAndADamagedFileGivesNone) {
  WindowPlacement p{-40, 200, 720, 1280, true};
  auto back = parse_window_settings(format_window_settings(p));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, -40);
  EXPECT_EQ(back->y, 200);
  EXPECT_EQ(back->width, 720);
  EXPECT_EQ(back->height, 1280);
  EXPECT_TRUE(back->fullscreen);
  for (const char* bad :
       {"", "[window]\nx=1\ny=2\nwidth=600\n", "x=1\ny=2\nwidth=600\nheight=900\nfullscreen=2\n",
        "x=1\ny=2\nwidth=5\nheight=900\nfullscreen=0\n",
        "x=1\ny=2\nwidth=600\nheight=900\nfullscreen=0\nx=3\n",
        "x=99999999999\ny=2\nwidth=600\nheight=900\nfullscreen=0\n",
        "x=1.5\ny=2\nwidth=600\nheight=900\nfullscreen=0\n", "\x01\x02garbage"})
    EXPECT_FALSE(parse_window_settings(bad)) << bad;
}

}  // namespace
