"""End-to-end tests of the built program on scaled desktops: every window of the reading road
opens wholly within the screen's work area under a window manager that places windows itself, and
at 200 % the window icon and the About box's picture come from renderings with the pixels the
screen has, not from small ones scaled up."""

import re
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
from harness import Session, find, wait_for  # noqa: E402

CAPTION = "Parsiva v1.10"
ICONS = harness.REPO / "packaging" / "icons"


def magick(*arguments):
    done = subprocess.run(list(arguments), capture_output=True, text=True, check=True)
    return done.stdout.strip()


def icon_sizes(session, window_id):
    """The images a window's _NET_WM_ICON offers, as (width, height)."""
    text = session.window_property(window_id, "_NET_WM_ICON")
    return [(int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", text)]


def difference(picture, rendering, background, size):
    """How far a picture on screen is from a rendering drawn on its background at this size:
    the mean absolute difference of the channels, from 0 to 1."""
    reference = picture.with_name(f"reference-{rendering.stem}.png")
    magick("convert", "-size", f"{size}x{size}", f"xc:{background}",
           "(", str(rendering), "-resize", f"{size}x{size}", ")", "-composite", str(reference))
    done = subprocess.run(["compare", "-metric", "MAE", str(picture), str(reference), "null:"],
                          capture_output=True, text=True)
    return float(re.search(r"\(([\d.e+-]+)\)", done.stderr).group(1))


def showing(session, app, role):
    """The program's showing top-level windows of this AT-SPI role."""
    return [window for window in session.windows(app) if window.getRole() == role]


def has_button(window, name):
    return any(accessible.getRole() == harness.pyatspi.ROLE_PUSH_BUTTON and accessible.name == name
               for accessible in harness.walk(window))


def sideways_scroll_bars(window):
    """The scroll bars in a window that show and lie across."""
    found = []
    for accessible in harness.walk(window):
        try:
            if accessible.getRole() != harness.pyatspi.ROLE_SCROLL_BAR or \
                    not accessible.getState().contains(harness.pyatspi.STATE_SHOWING):
                continue
            _, _, width, height = accessible.queryComponent().getExtents(harness.pyatspi.DESKTOP_COORDS)
        except Exception:
            continue
        if width > height:
            found.append(accessible)
    return found


class Scaled(unittest.TestCase):
    def assert_on_screen(self, session, what, count):
        """The program's `count` windows lie wholly, frames included, in the work area."""
        left, top, width, height = session.work_area()
        frames = wait_for(lambda: len(session.frames(CAPTION)) == count and session.frames(CAPTION),
                          what=f"{count} window(s) showing {what}")
        for x, y, w, h in frames:
            self.assertTrue(x >= left and y >= top and x + w <= left + width and y + h <= top + height,
                            f"{what}: a window framed at {x},{y} {w}x{h} leaves the work area "
                            f"{left},{top} {width}x{height}")

    def every_window_on_screen(self, scale):
        """The reading road, the About box and the exit screen, each checked as it opens."""
        with Session("on-screen") as session:
            session.env["QT_SCALE_FACTOR"] = scale
            process, app, main = harness.run_main(session)
            self.assert_on_screen(session, "the birth-details window", 1)
            session.focus_window(CAPTION)
            session.keys("alt+h", "a")
            dialog = harness.pyatspi.ROLE_DIALOG
            wait_for(lambda: showing(session, app, dialog), what="the About box")
            self.assert_on_screen(session, "the About box", 2)
            session.keys("Return")
            wait_for(lambda: not showing(session, app, dialog), what="the About box to close")

            harness.enter_ann_lee(session, main)
            harness.wait_result(session, app)
            self.assert_on_screen(session, "the result window", 1)
            session.focus_window(CAPTION)
            session.keys("alt+p")
            report = wait_for(lambda: next(iter(showing(session, app, dialog)), None), what="the report")
            self.assert_on_screen(session, "the result and report windows", 2)
            session.focus_window(CAPTION, report)
            session.keys("Escape")
            wait_for(lambda: not showing(session, app, dialog), what="the report to close")

            session.focus_window(CAPTION)
            session.keys("alt+x")
            exit_screen = wait_for(lambda: next((window for window in session.windows(app)
                                                 if has_button(window, "Refer A Friend Now")), None),
                                   what="the exit screen")
            self.assert_on_screen(session, "the exit screen", 1)
            self.assertEqual(sideways_scroll_bars(exit_screen), [], "the exit screen scrolls sideways")
            session.screenshot(f"exit-screen-scale{scale}")
            session.focus_window(CAPTION)
            session.keys("alt+x")
            self.assertEqual(process.wait(10), 0)

    def test_every_window_opens_on_the_screen_at_100_percent(self):
        self.every_window_on_screen("1")

    def test_every_window_opens_on_the_screen_at_150_percent(self):
        self.every_window_on_screen("1.5")

    def test_every_window_opens_on_the_screen_at_200_percent(self):
        self.every_window_on_screen("2")

    def x_window(self, session, accessible, scale=2):
        """The X window of a top-level accessible: AT-SPI gives logical pixels, X device ones."""
        _, _, width, height = accessible.queryComponent().getExtents(harness.pyatspi.DESKTOP_COORDS)

        def lookup():
            for window_id in subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$"],
                                            env=session.env, capture_output=True, text=True).stdout.split():
                geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window_id],
                                          env=session.env, capture_output=True, text=True).stdout
                values = dict(line.split("=", 1) for line in geometry.split())
                if (int(values["WIDTH"]), int(values["HEIGHT"])) == (scale * width, scale * height):
                    return window_id
            return None

        return wait_for(lookup, what=f"the X window of {accessible.getRoleName()} {accessible.name}")

    def test_icon_and_about_picture_at_200_percent(self):
        with Session("scaled") as session:
            session.env["QT_SCALE_FACTOR"] = "2"
            process = session.start()
            app = session.application(process)
            main = session.window(app, CAPTION, harness.pyatspi.ROLE_FRAME)
            wait_for(lambda: find(main, harness.pyatspi.ROLE_TEXT, "Name"), what="the name box")
            main_id = self.x_window(session, main)
            self.assertIn((128, 128), icon_sizes(session, main_id))
            # The birth details of the unscaled screenshot, short of finding the sign.
            session.focus_window(CAPTION)
            session.type("Ann Lee")
            session.xdotool("key", "Tab", *["Down"] * 7, "Tab", *["Down"] * 22, "Tab", *["Down"] * 75, "Tab")
            wait_for(lambda: find(main, harness.pyatspi.ROLE_COMBO_BOX, "1975"), what="the year 1975")
            session.screenshot("main-window-2x", window=main_id)

            session.keys("alt+h", "a")
            about = session.window(app, CAPTION, harness.pyatspi.ROLE_DIALOG)
            ok = find(about, harness.pyatspi.ROLE_PUSH_BUTTON, "OK")
            wait_for(lambda: ok.getState().contains(harness.pyatspi.STATE_FOCUSED), what="the About box to open on OK")
            about_id = self.x_window(session, about)
            self.assertIn((128, 128), icon_sizes(session, about_id))
            shot = session.screenshot("about-box-2x", window=about_id)

            # The picture's place in the box, in the box's logical pixels, times the scale.
            box_x, box_y, _, _ = about.queryComponent().getExtents(harness.pyatspi.DESKTOP_COORDS)
            x, y, width, height = find(about, harness.pyatspi.ROLE_IMAGE).queryComponent().getExtents(harness.pyatspi.DESKTOP_COORDS)
            self.assertEqual((width, height), (64, 64))
            picture = session.root / "picture.png"
            magick("convert", str(shot), "-crop", f"128x128+{2 * (x - box_x)}+{2 * (y - box_y)}", "+repage",
                   str(picture))
            # The picture's corners are the box's own background.
            background = magick("convert", str(picture), "-format", "%[pixel:p{0,0}]", "info:")
            sharp = difference(picture, ICONS / "parsiva-128.png", background, 128)
            scaled_up = difference(picture, ICONS / "parsiva-64.png", background, 128)
            self.assertLess(sharp, 0.002, f"the 128 px rendering, drawn 1:1 (64 px scaled up: {scaled_up})")
            self.assertLess(sharp * 10, scaled_up)


if __name__ == "__main__":
    outcome = unittest.main(exit=False).result
    if outcome.skipped and outcome.wasSuccessful():
        sys.exit(77)
    sys.exit(0 if outcome.wasSuccessful() else 1)
