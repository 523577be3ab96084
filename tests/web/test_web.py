#!/usr/bin/python3
"""The browser edition in a real Chromium: run with
    /usr/bin/python3 -m unittest discover -s tests/web -v
after scripts/build-web (the page in web/) and the desktop build (build/,
whose program answers the dictionary questions and draws the reference
menu)."""
import base64
import os
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page import DESKTOP, ROOT, WEB, Browser, PageServer, best_word, settled_board, tiles_for  # noqa: E402
from picture import differs_from, distinct_colours, read_png  # noqa: E402

LEVEL = "?arg=--level&arg=1&arg=--seed&arg=7"


def read_texts(lang):
    """The game's texts in one language, as its language file has them."""
    with open(os.path.join(ROOT, "assets", "lang", f"{lang}.ini"), encoding="utf-8") as f:
        return dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line and not line.startswith(";"))


TEXTS = {lang: read_texts(lang) for lang in ("en-GB", "no-NB")}


class WebPage(unittest.TestCase):
    def setUp(self):
        self.server = PageServer()
        self.browsers = []
        self.temp = tempfile.mkdtemp(prefix="glyphfall-web-test-")

    def tearDown(self):
        for b in self.browsers:
            b.close()
        self.server.stop()

    def browser(self, profile=None, flags=()):
        b = Browser(profile, flags)
        self.browsers.append(b)
        return b

    def start(self, b, query=""):
        b.open(self.server.url(query))
        b.wait_first_frame()

    def close_any_dialog(self, b):
        """Pages through a tutorial and closes a dialog, as a player would."""
        for _ in range(12):
            kinds = {i["kind"] for i in b.state()["instances"]}
            if "obj_tutorial_button_next" in kinds:
                b.tap_kind("obj_tutorial_button_next")
            elif "obj_button_close" in kinds:
                b.tap_kind("obj_button_close")
            else:
                return
            time.sleep(0.5)  # the page turns over a few frames
        self.fail("a dialog would not close")

    def word_from(self, tiles, lang="en-GB", data_dir=None):
        """A word of some of the board's letters (a short one: the word
        line holds only so many), with the points the desktop gives it."""
        word, points = best_word(sorted(t["letter"] for t in tiles[:10]), lang, data_dir)
        self.assertIsNotNone(word, "no word on the board")
        return word, points

    # Every WebGL context the page asks a canvas for, kept for the test.
    CONTEXTS = """
        window.glyphfallTestContexts = [];
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
          const context = getContext.apply(this, arguments);
          window.glyphfallTestContexts.push({ kind, attributes, context });
          return context;
        };"""

    def test_page_opens_on_the_main_menu(self):
        b = self.browser()
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": self.CONTEXTS})
        self.start(b)
        # The shell's WebGL check made the context the game draws with: one
        # context in all, with the attributes the game (SDL) asked for.
        made = b.js("""const asks = window.glyphfallTestContexts;
            const game = asks.filter(a => a.attributes && 'majorVersion' in a.attributes);
            return { contexts: new Set(asks.map(a => a.context)).size, game: game.length,
                     asked: game.length ? game[0].attributes : null,
                     has: game.length && game[0].context ? game[0].context.getContextAttributes() : null };""")
        self.assertEqual((made["contexts"], made["game"]), (1, 1), made)
        for name in ("alpha", "depth", "stencil", "antialias"):
            self.assertEqual(made["has"][name], made["asked"][name], f"the game's context has another {name}")
        # The loading bar showed the data whole before the program started.
        self.assertEqual(b.js("return document.getElementById('bar').getAttribute('aria-valuenow')"), "100")
        # The program and its data came once each: the page's early requests
        # for them (its preloads) are the ones the program used.
        for name in ("glyphfall.js", "glyphfall.wasm", "glyphfall.data"):
            fetched = b.js("return performance.getEntriesByType('resource')"
                           ".filter(e => e.name.endsWith('/' + arguments[0]))"
                           ".map(e => e.initiatorType)", name)
            self.assertEqual(len(fetched), 1, f"{name} was fetched as {fetched}")
        b.wait("the menu to take taps", lambda: b.mark("menuReady"))
        self.assertEqual(b.state()["scene"], "room_menu")
        shot = read_png(b.screenshot(os.path.join(self.temp, "menu.png")))
        self.assertGreater(distinct_colours(shot), 200, "the canvas is blank")
        # The same menu the desktop program draws, letterboxed into the window.
        ref = os.path.join(self.temp, "desktop-menu.png")
        subprocess.run([DESKTOP, "--headless", "--frames", "60", "--data-dir",
                        os.path.join(self.temp, "desktop"), "--screenshot", ref], check=True)
        self.assertLess(differs_from(shot, read_png(ref)), 0.12, "the picture is not the menu")

    def test_a_browser_without_webassembly_or_webgl_is_told_so_and_the_game_does_not_start(self):
        cases = {
            "no WebGL": (["--disable-3d-apis"], "", "WebGL"),
            "no WebAssembly": ([], "delete window.WebAssembly;", "WebAssembly"),
        }
        for case, (flags, script, says) in cases.items():
            with self.subTest(case):
                b = self.browser(flags=flags)
                if script:
                    b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
                b.open(self.server.url())
                problem = b.wait("the page's message", lambda: b.mark("problem"), 30)
                self.assertIn(says, problem)
                self.assertTrue(b.js("return document.getElementById('bar').hidden"))
                time.sleep(1)
                self.assertEqual(b.js("return typeof Module"), "undefined", "the game started")
                self.assertIsNone(b.mark("firstFrame"))

    def test_a_page_whose_first_data_cannot_come_says_so(self):
        self.server.data = "missing"
        b = self.browser()
        b.open(self.server.url())
        problem = b.wait("the page's message", lambda: b.mark("problem"), 30)
        self.assertIn("data could not be loaded", problem)
        self.assertIn("404", problem)
        self.assertIsNone(b.mark("firstFrame"))

    def test_the_first_frames_images_are_the_browsers_decodes_pixel_for_pixel(self):
        b = self.browser()
        self.start(b)
        # The menu's images came from the page's decoder, none from the game's own.
        self.assertGreaterEqual(b.js("return Module.glyphfallImages.taken"), 10)
        self.assertEqual([m for m in b.console() if "did not decode" in m], [])
        # The menu looks as it does in a browser without the decoder, where the
        # game decodes every image itself.
        own = self.browser()
        own.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": "delete window.ImageDecoder;"})
        self.start(own)
        self.assertEqual(own.js("return Module.glyphfallImages.taken"), 0)
        for page in (b, own):
            page.wait("the menu to take taps", lambda: page.mark("menuReady"))
            time.sleep(0.5)
        shots = [read_png(page.screenshot(os.path.join(self.temp, f"menu-{n}.png")))
                 for n, page in enumerate((b, own))]
        differing = sum(a != b for r0, r1 in zip(shots[0][2], shots[1][2]) for a, b in zip(r0, r1))
        self.assertEqual(differing, 0, "pixels of the menu differ with the game's own decoder")
        # And they are the files' own pixels: soft edges not premultiplied, no
        # colour conversion, whatever byte order the browser hands over.
        orders = {0: (2, 1, 0, 3), 1: (0, 1, 2, 3), 2: (2, 1, 0), 3: (0, 1, 2)}
        for name in ("spr_logo.png", "spr_button_720x120.png", "spr_menu_icons.png"):
            with self.subTest(name):
                got = b.driver.execute_async_script("""
                    const path = arguments[0], done = arguments[arguments.length - 1];
                    const images = Module.glyphfallImages, size = Module._malloc(12);
                    images.start(path);
                    (function poll() {
                      const state = images.state(path, size);
                      if (state === 0) return setTimeout(poll, 20);
                      if (state < 0) return done(null);
                      const [w, h, order] = HEAP32.slice(size >> 2, (size >> 2) + 3);
                      const pixels = Module._malloc(w * h * 4);
                      images.copy(path, pixels, w * 4);
                      const bytes = HEAPU8.slice(pixels, pixels + w * h * 4);
                      Module._free(pixels);
                      Module._free(size);
                      let text = '';
                      for (let i = 0; i < bytes.length; i += 32768)
                        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
                      done([w, h, order, btoa(text)]);
                    })();""", "/assets/sprites/" + name)
                self.assertIsNotNone(got, "the browser did not decode it")
                w, h, order, data = got
                pixels = base64.b64decode(data)
                fw, fh, rows = read_png(os.path.join(ROOT, "assets", "sprites", name), alpha=True)
                self.assertEqual((w, h), (fw, fh))
                wrong = [(x, y) for y in range(h) for x in range(w)
                         if tuple(pixels[(y * w + x) * 4 + c] for c in orders[order])
                         != rows[y][x][:len(orders[order])]]
                self.assertEqual(len(wrong), 0, f"pixels unlike the file's, first at {wrong[:3]}")

    def test_a_level_played_by_taps_and_keys_scores_its_words(self):
        b = self.browser()
        self.start(b, LEVEL)
        b.wait_scene("room_level")
        tiles = settled_board(b)
        self.close_any_dialog(b)
        # First word: its tiles tapped, then the confirm button.
        word, points = self.word_from(tiles)
        for t in tiles_for(word, tiles):
            b.tap(t["x"], t["y"])
        b.wait(f"{word} on the board", lambda: b.globals()["word"] == word, 20)
        b.tap_kind("obj_button_confirm")
        b.wait("the word scored", lambda: b.globals()["words_created"] == 1)
        # The sound device, opened after the first frame, plays since the first tap.
        self.assertEqual(b.js("return Module.SDL2 && Module.SDL2.audioContext ?"
                              " Module.SDL2.audioContext.state : 'no sound device'"), "running")
        g = b.globals()
        self.assertEqual(g["score"], points * (2 if g["color_bonus"] else 1))
        first_score = g["score"]
        # Second word: typed, then Return.
        tiles = settled_board(b)
        word, points = self.word_from(tiles)
        b.keys(word.lower())
        b.wait("the typed word", lambda: b.globals()["word"] == word)
        b.keys(Keys.RETURN)
        b.wait("the typed word scored", lambda: b.globals()["words_created"] == 2)
        g = b.globals()
        self.assertEqual(g["score"] - first_score, points * (2 if g["color_bonus"] else 1))


    def test_progress_survives_a_reload_and_a_restart_but_not_another_profile(self):
        b = self.browser()
        self.start(b, LEVEL)
        settled_board(b)
        self.assertTrue(b.instances("obj_tutorial_basic"), "a new player sees the tutorial")
        syncs = b.js("return Module.glyphfallSyncs")
        self.close_any_dialog(b)
        b.wait("the save written back", lambda: b.js("return Module.glyphfallSyncs") > syncs)
        for again in ("reload", "browser restart"):
            if again == "reload":
                b.driver.refresh()
            else:
                b.restart()
                b.open(self.server.url(LEVEL))
            b.wait_first_frame()
            settled_board(b)
            self.assertFalse(b.instances("obj_tutorial_basic"), f"{again}: the tutorial came back")
        other = self.browser()
        self.start(other, LEVEL)
        settled_board(other)
        self.assertTrue(other.instances("obj_tutorial_basic"), "a second profile starts fresh")
        # Each profile made its own save key, kept beside its save.
        keys = [x.js("return Array.from(FS.readFile('/data/save.key'))") for x in (b, other)]
        self.assertNotEqual(keys[0], keys[1])

    # Keeps each open's upgrade of a store busy for 3 s.
    SLOW_UPGRADE = """
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function () {
          const request = open.apply(this, arguments), end = Date.now() + 3000;
          request.addEventListener('upgradeneeded', () => {
            const db = request.result, made = db.objectStoreNames.contains('FILE_DATA');
            const store = made ? request.transaction.objectStore('FILE_DATA') : db.createObjectStore('FILE_DATA');
            (function busy() { if (Date.now() < end) store.count().onsuccess = busy; })();
          });
          return request;
        };"""

    # Holds each compile or instantiation of a program 2 s.
    SLOW_PROGRAM = """
        for (const name of ['compileStreaming', 'instantiateStreaming', 'compile', 'instantiate']) {
          const f = WebAssembly[name];
          if (f) WebAssembly[name] = function () {
            const args = arguments;
            return new Promise(r => setTimeout(r, 2000)).then(() => f.apply(WebAssembly, args));
          };
        }"""

    def test_the_page_starts_and_keeps_progress_without_its_early_work(self):
        # The page compiles the program and opens the saved progress's store
        # before the game's script runs; a browser where either is missing
        # or unusable gets the game's own (emscripten's) way.
        cases = {
            "no streaming compile": ("delete WebAssembly.compileStreaming;", "compiling the program here"),
            # The store's read ends before the program has come (a return
            # visit on a slow line): the files read wait for the program.
            "a slow program": (self.SLOW_PROGRAM, None),
            "no early store": ("Object.defineProperty(window, 'glyphfallKeptFiles',"
                               " {get: function () {}, set: function () {}});", None),
            # The store's making still going on when the game saves first: the
            # write-back waits for it.
            "a slow first open": (self.SLOW_UPGRADE, None),
        }
        for case, (script, said) in cases.items():
            with self.subTest(case):
                b = self.browser()
                b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
                self.start(b)
                b.wait("the menu to take taps", lambda: b.mark("menuReady"))
                if said:
                    self.assertTrue([m for m in b.console() if said in m], b.console())
                self.press_with_keys(b, "obj_button_settings", "room_settings")
                colour_blind = self.toggle_in_settings(b, "obj_button_colour_blind", "colour_blind")
                self.wait_all_kept(b)
                b.driver.refresh()
                b.wait_first_frame()
                self.assertEqual(b.globals()["colour_blind"], colour_blind, "the setting was not kept")
                # No read or write-back of the kept files failed on the way.
                self.assertEqual([m for m in b.console() if "glyphfall: the " in m and "could not" in m], [])

    def open_language_screen(self, b):
        b.wait_scene("room_menu")
        self.press_with_keys(b, "obj_button_settings", "room_settings")
        self.press_with_keys(b, "obj_button_language", "room_language")
        b.tap(540, 1020)  # Norsk

    def press_with_keys(self, b, kind, scene):
        """Tab moves the focus ring to the button, Return presses it."""
        target = b.wait(kind, lambda: b.instances(kind))[0]["id"]
        for _ in range(20):
            if b.instances("obj_focus_ring")[0]["focused"] == target:
                break
            b.keys(Keys.TAB)
        self.assertEqual(b.instances("obj_focus_ring")[0]["focused"], target)
        b.keys(Keys.RETURN)
        b.wait_scene(scene, 10)

    def test_norwegian_comes_from_the_same_origin_and_its_words_count(self):
        b = self.browser()
        self.start(b)
        self.open_language_screen(b)
        b.wait("Norwegian", lambda: b.globals()["language"] == 1 and b.globals()["loading"] == 0, 120)
        self.assertIn("/pomble_words_dlc/words-no-NB.zip", self.server.requests)
        b.wait("the archive kept", lambda: b.js("return FS.analyzePath('/data/words-no-NB.zip').exists"))
        b.wait("a write-back", lambda: b.js("return Module.glyphfallSyncs") > 0)
        time.sleep(2)  # the last write-back of the archive ends
        # The next visit plays in Norwegian with the kept archive.
        asked = len(self.server.requests)
        b.open(self.server.url(LEVEL))
        b.wait_first_frame()
        tiles = settled_board(b)
        self.assertEqual(b.globals()["language"], 1)
        self.assertNotIn("/pomble_words_dlc/words-no-NB.zip", self.server.requests[asked:])
        self.close_any_dialog(b)
        word, points = self.word_from(tiles, "no-NB", os.path.join(WEB, "pomble_words_dlc"))
        b.keys(word.lower())
        b.wait(f"{word} typed", lambda: b.globals()["word"] == word)
        b.keys(Keys.RETURN)
        b.wait(f"{word} accepted", lambda: b.globals()["words_created"] == 1)
        g = b.globals()
        self.assertEqual(g["score"], points * (2 if g["color_bonus"] else 1))

    def test_a_failed_download_says_why(self):
        cases = [("missing", "not found"), ("drop", "cut short")]
        for mode, says in cases:
            with self.subTest(mode):
                self.server.dlc = mode
                b = self.browser()
                self.start(b)
                self.open_language_screen(b)
                b.wait("the download to end", lambda: b.globals()["downloading"] == 0
                       and b.instances("obj_textbox"), 60)
                box = b.instances("obj_textbox")[-1]
                self.assertIn(says, box["msg_text"])
                self.assertEqual(b.globals()["language"], 0)
                self.assertFalse(b.js("return FS.analyzePath('/data/words-no-NB.zip').exists"))

    def test_sounds_come_after_the_first_frame_and_a_late_or_missing_one_harms_nothing(self):
        sounds = sorted(os.listdir(os.path.join(ROOT, "assets", "sounds")))
        for mode in ("held", "missing"):
            with self.subTest(mode):
                self.server.later = mode
                self.server.release.clear()
                b = self.browser()
                self.start(b)
                b.wait_scene("room_menu")
                # Not in the first frame's data: the folder waits for them.
                self.assertEqual(b.js("return FS.readdir('/assets/sounds').length"), 2)
                # Every tap wants a sound that is not there (yet).
                self.press_with_keys(b, "obj_button_settings", "room_settings")
                self.assertTrue([m for m in b.console() if "no sound" in m and "(yet)" in m])
                if mode == "held":
                    self.server.release.set()
                    b.wait("the sounds", lambda: b.js(
                        "return Module.glyphfallLaterData == Module.glyphfallLaterFiles"), 60)
                    self.assertEqual(sorted(b.js("return FS.readdir('/assets/sounds')"))[2:], sounds)
                    with open(os.path.join(ROOT, "assets", "sounds", sounds[0]), "rb") as f:
                        self.assertEqual(b.js(f"return Array.from(FS.readFile('/assets/sounds/{sounds[0]}'))"),
                                         list(f.read()))
                else:
                    b.wait("every later file asked for", lambda: sum(
                        r.startswith("/data/sounds/") for r in self.server.requests) >= len(sounds), 60)
                    self.assertEqual(b.js("return Module.glyphfallLaterData"), 0)
                # The game goes on either way: back to the menu and to the settings again.
                b.keys(Keys.ESCAPE)
                b.wait_scene("room_menu", 10)
                self.press_with_keys(b, "obj_button_settings", "room_settings")
                self.assertFalse(b.mark("problem"))

    def test_after_one_visit_the_page_starts_offline(self):
        b = self.browser()
        self.start(b)
        b.driver.set_script_timeout(120)
        cached = b.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready
              .then(() => caches.keys())
              .then((names) => caches.open(names.find((n) => n.startsWith('glyphfall-'))))
              .then((c) => c.keys()).then((k) => done(k.length), (e) => done(String(e)));""")
        self.assertIsInstance(cached, int)
        self.assertGreater(cached, 5)
        self.server.stop()
        self.server = PageServer()  # tearDown stops one; this one is never asked
        b.driver.refresh()
        b.wait_first_frame()
        b.wait_scene("room_menu")

    KEPT = """
        const done = arguments[arguments.length - 1];
        const open = indexedDB.open('/data');
        open.onerror = () => done('no database');
        open.onsuccess = () => {
          const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(arguments[0]);
          get.onsuccess = () => {
            // IDBFS keeps a file as the game wrote it, often an Int8Array of
            // the program's memory: read it as bytes.
            const c = get.result && get.result.contents;
            done(c ? Array.from(new Uint8Array(c.buffer, c.byteOffset, c.byteLength)) : null);
          };
          get.onerror = () => done('unreadable');
        };"""

    def kept(self, b, path):
        """A file's bytes as IndexedDB keeps them for the next visit."""
        b.driver.set_script_timeout(60)
        return b.driver.execute_async_script(self.KEPT, path)

    def in_memory(self, b, path):
        """A file's bytes as the game has them in this visit."""
        return b.js("return FS.analyzePath(arguments[0]).exists ? Array.from(FS.readFile(arguments[0])) : null",
                    path)

    def wait_all_kept(self, b):
        """Until IndexedDB holds the save and key the game has; their bytes."""
        def same():
            files = [self.in_memory(b, f"/data/{n}") for n in ("save.dat", "save.key")]
            return files if files[0] and files == [self.kept(b, f"/data/{n}") for n in ("save.dat", "save.key")] else None
        return b.wait("the save kept in IndexedDB", same)

    # The save notices (src/persistence/save_notice.h) by their number.
    FAILING, WORKING_AGAIN, NOT_READ = 0, 1, 4

    def notices(self, b, which):
        """The save notices of one kind the game has made and still shows."""
        return [i for i in b.instances("obj_save_notice") if i["notice"] == which]

    def wait_notice(self, b, which, lang, title, desc):
        """Until the game shows the notice, in the language's own words."""
        n = b.wait(f"save notice {which}", lambda: self.notices(b, which))[0]
        self.assertEqual((n["title"], n["desc"]), (TEXTS[lang][title], TEXTS[lang][desc]))
        return n

    def play_in_norwegian(self, b):
        """The player picks Norsk (its archive comes from the page's origin)
        and comes back to the menu."""
        self.open_language_screen(b)
        b.wait("Norwegian", lambda: b.globals()["language"] == 1 and b.globals()["loading"] == 0, 120)
        b.wait("the archive kept", lambda: b.js("return FS.analyzePath('/data/words-no-NB.zip').exists"))
        b.driver.refresh()
        b.wait_first_frame()
        b.wait_scene("room_menu")

    def toggle_in_settings(self, b, kind, name):
        """A setting turned over by a tap on its button: a save. Its new value."""
        was = b.globals()[name]
        b.tap_kind(kind)
        b.wait(f"{name} turned over", lambda: b.globals()[name] != was, 10)
        return b.globals()[name]

    def test_a_write_back_over_the_storage_quota_says_so_and_keeps_what_was_saved(self):
        b = self.browser()
        self.start(b)
        b.wait("the menu to take taps", lambda: b.mark("menuReady"))
        self.press_with_keys(b, "obj_button_settings", "room_settings")
        colour_blind = self.toggle_in_settings(b, "obj_button_colour_blind", "colour_blind")
        saved, key = self.wait_all_kept(b)
        # The player comes back to a browser with no room left for the page.
        # (Chromium reads the quota when the page's storage first opens in a
        # browser run: it is set between runs.)
        b.restart()
        origin = f"http://127.0.0.1:{self.server.port}"
        b.open("about:blank")
        b.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin, "quotaSize": 1})
        try:
            self.start(b)
            # The visit's first save, at its start, cannot be written back:
            # the game says so at once, as a save that fails on the desktop.
            told = self.wait_notice(b, self.FAILING, "en-GB", "TXT_SAVE_FAILED", "TXT_DESC_SAVE_FAILED")
            self.assertIn("QuotaExceeded", b.js("return Module.glyphfallStorageError"))
            b.wait("the notice shown", lambda: [n for n in self.notices(b, self.FAILING) if n["visible"]])
            b.screenshot(os.path.join(self.temp, "quota.png"))
            b.wait("the menu to take taps", lambda: b.mark("menuReady"))
            self.assertEqual(b.globals()["colour_blind"], colour_blind, "what was kept was read")
            self.press_with_keys(b, "obj_button_settings", "room_settings")
            syncs = b.js("return Module.glyphfallSyncs")
            sound = self.toggle_in_settings(b, "obj_button_sound", "sound")
            b.wait("the write-back to end", lambda: b.js("return Module.glyphfallSyncs") > syncs)
            self.assertNotEqual(self.in_memory(b, "/data/save.dat"), saved)
            self.assertEqual(self.kept(b, "/data/save.dat"), saved)
            self.assertEqual(self.kept(b, "/data/save.key"), key)
            self.assertFalse(b.mark("problem"))
            # Each save made while there is no room tries again and fails the same.
            syncs = b.js("return Module.glyphfallSyncs")
            sound = self.toggle_in_settings(b, "obj_button_sound", "sound")
            b.wait("the next write-back to end", lambda: b.js("return Module.glyphfallSyncs") > syncs)
            time.sleep(0.5)  # a second notice, if one were made, would be in
            self.assertEqual([n["id"] for n in self.notices(b, self.FAILING)] or [told["id"]], [told["id"]],
                             "saving that still fails is told once")
            self.assertEqual(self.notices(b, self.WORKING_AGAIN), [])
            self.assertEqual(self.kept(b, "/data/save.dat"), saved)
        finally:
            b.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin})
        # With room again the player's next save keeps everything, and the game says so.
        sound = self.toggle_in_settings(b, "obj_button_sound", "sound")
        self.wait_notice(b, self.WORKING_AGAIN, "en-GB", "TXT_SAVE_WORKS", "TXT_DESC_SAVE_WORKS")
        self.assertEqual(self.wait_all_kept(b)[1], key)
        b.driver.refresh()
        b.wait_first_frame()
        b.wait_scene("room_menu")
        self.assertEqual((b.globals()["colour_blind"], b.globals()["sound"]), (colour_blind, sound))
        self.assertEqual(self.in_memory(b, "/data/save.key"), key)
        self.assertEqual(b.instances("obj_save_notice"), [])

    def test_a_visit_that_cannot_read_all_its_storage_plays_on_and_writes_nothing_back(self):
        for lang in ("en-GB", "no-NB"):
            with self.subTest(lang):
                self.visit_that_cannot_read_all_its_storage(lang)

    def visit_that_cannot_read_all_its_storage(self, lang):
        b = self.browser()
        self.start(b)
        b.wait("the menu to take taps", lambda: b.mark("menuReady"))
        if lang == "no-NB":
            self.play_in_norwegian(b)
        self.press_with_keys(b, "obj_button_settings", "room_settings")
        colour_blind = self.toggle_in_settings(b, "obj_button_colour_blind", "colour_blind")
        saved, key = self.wait_all_kept(b)
        # An entry the page cannot make a file of, named to be read before the
        # save: every visit's read of the kept files now fails.
        b.driver.set_script_timeout(60)
        self.assertEqual(b.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const open = indexedDB.open('/data');
            open.onsuccess = () => {
              const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
              store.put({timestamp: new Date(), mode: 33206}, '/data/broken').onsuccess = () => done('ok');
            };"""), "ok")
        for visit in ("first", "second"):
            b.driver.refresh()
            b.wait_first_frame()
            b.wait_scene("room_menu")
            # Told in the language of the save that could be read.
            self.wait_notice(b, self.NOT_READ, lang, "TXT_SAVE_OFF", "TXT_DESC_SAVE_NOT_READ")
            if visit == "first":
                b.wait("the notice shown", lambda: [n for n in self.notices(b, self.NOT_READ) if n["visible"]])
                b.screenshot(os.path.join(self.temp, f"not-read-{lang}.png"))
            # What could be read was in before the game started: the setting
            # as it was kept.
            self.assertEqual(b.globals()["colour_blind"], colour_blind, visit)
            # The player's saves in this visit stay in it.
            self.press_with_keys(b, "obj_button_settings", "room_settings")
            self.toggle_in_settings(b, "obj_button_colour_blind", "colour_blind")
            b.wait("the save in this visit", lambda: self.in_memory(b, "/data/save.dat") != saved)
            time.sleep(2)  # a write-back, if one were made, would have ended
            self.assertEqual(b.js("return Module.glyphfallSyncs"), 0, visit)
            self.assertEqual(self.kept(b, "/data/save.dat"), saved, visit)
            self.assertEqual(self.kept(b, "/data/save.key"), key, visit)

    def test_a_damaged_save_in_indexeddb_is_kept_aside(self):
        b = self.browser()
        self.start(b)
        b.wait_scene("room_menu")
        b.wait("the first save", lambda: b.js("return FS.analyzePath('/data/save.dat').exists"))
        b.wait("it written back", lambda: b.js("return Module.glyphfallSyncs") > 0)
        b.driver.set_script_timeout(60)
        damaged = b.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const open = indexedDB.open('/data');
            open.onerror = () => done('no database');
            open.onsuccess = () => {
              const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
              const get = store.get('/data/save.dat');
              get.onsuccess = () => {
                const entry = get.result;
                entry.contents = new TextEncoder().encode('not a save at all');
                store.put(entry, '/data/save.dat').onsuccess = () => done('ok');
              };
              get.onerror = () => done('no save entry');
            };""")
        self.assertEqual(damaged, "ok")
        b.driver.refresh()
        b.wait_first_frame()
        b.wait_scene("room_menu")
        names = b.js("return FS.readdir('/data')")
        self.assertTrue([n for n in names if n.startswith("save.dat.unreadable-")], names)
        kept = [n for n in names if n.startswith("save.dat.unreadable-")][0]
        self.assertEqual(b.js(f"return new TextDecoder().decode(FS.readFile('/data/{kept}'))"),
                         "not a save at all")
        self.assertEqual(b.globals()["language"], 0)


if __name__ == "__main__":
    unittest.main()
