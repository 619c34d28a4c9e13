"""End-to-end tests of the program on a Persian desktop: the reading road by the Persian
keyboard, a refusal in Persian, a Persian name saved, opened again and printed."""

import subprocess
import sys
import time
import unicodedata
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
from harness import Session, find, find_all, text_of, wait_for  # noqa: E402
from private_cups import PrivateCups  # noqa: E402

CAPTION = "پارسیوا نسخهٔ ۱٫۱۰"
TITLE = "پارسیوا"
NAME = "سارا رضایی"
FILE_NAME = "طالع"
# The access keys as the Persian layout types them: پ opens the File menu, ی there runs Find,
# چ prints, ذ saves, ب goes back on the result window and opens a reading on the main window.
FILE_MENU, FIND, PRINT, SAVE, BACK_OR_OPEN = "Arabic_peh", "Farsi_yeh", "Arabic_tcheh", "Arabic_thal", "Arabic_beh"
REPORT_LINES = ["نام: " + NAME, "تاریخ تولد: ۲۳ اوت ۱۹۷۵", "نشان: شهریور (سنبله)",
                "فصل: تابستان", "ایزد: خشتره وئیریه"]


def letters(text):
    """Letters and digits only, after NFKC: what survives pdftotext's presentation forms,
    direction marks and moved punctuation."""
    return "".join(c for c in unicodedata.normalize("NFKC", text) if c.isalnum())


def keyboard_layout(session, layout):
    subprocess.run(["setxkbmap", layout], env=session.env, check=True, capture_output=True)


def persian_desktop(session, formats="fa_IR.UTF-8"):
    """The session's language: Persian, with the formats' locale given apart (never a generated
    glibc locale: Qt reads the variables itself), and the Persian keyboard layout."""
    session.env.update({"LANG": formats, "LANGUAGE": "fa"})
    keyboard_layout(session, "ir")


class Persian(unittest.TestCase):
    def run_main(self, session):
        process = session.start()
        app = session.application(process)
        main = session.window(app, CAPTION, harness.pyatspi.ROLE_FRAME)
        name_box = wait_for(lambda: find(main, harness.pyatspi.ROLE_TEXT, "نام"), what="the name box")
        session.focus_window(CAPTION)
        wait_for(lambda: name_box.getState().contains(harness.pyatspi.STATE_FOCUSED),
                 what="the keyboard in the name box")
        return process, app, main, name_box

    def choose_august_23_1975(self, session, main):
        session.keys("Tab", *["Down"] * 7, "Tab", *["Down"] * 22, "Tab", *["Down"] * 75)
        # A list is announced by the entry it shows: the month in Persian, the numbers in
        # Persian digits.
        wait_for(lambda: [box.name for box in find_all(main, harness.pyatspi.ROLE_COMBO_BOX)] == ["اوت", "۲۳", "۱۹۷۵"],
                 timeout=5, what="August 23, 1975 in Persian, not "
                 f"{[box.name for box in find_all(main, 'combo box')]}")

    def type_file_name(self, session, dialog):
        """Types the file name once the dialog's name box has the keyboard, and waits until the
        box holds it: a key pressed while the dialog is still coming up goes elsewhere."""
        focused = harness.pyatspi.STATE_FOCUSED
        box = wait_for(lambda: next((t for t in find_all(dialog, harness.pyatspi.ROLE_TEXT) if t.getState().contains(focused)),
                                    None), what="the keyboard in the file name box")
        session.type(FILE_NAME)
        wait_for(lambda: text_of(box) == FILE_NAME, what=f"the file name, not {text_of(box)!r}")
        session.keys("Return")

    def wait_result(self, session, app):
        return wait_for(lambda: next((w for w in session.windows(app)
                                      if w.name == CAPTION and find(w, harness.pyatspi.ROLE_PUSH_BUTTON, "بازگشت")), None),
                        what="the result window")

    def report_of_the_typed_name(self, session):
        """Types the name and the birth day by the Persian keyboard, finds the sign and opens its
        report. Returns the program's accessible, the report window and the report's text."""
        process, app, main, name_box = self.run_main(session)
        session.type(NAME)
        wait_for(lambda: text_of(name_box) == NAME, what="the typed name")
        self.choose_august_23_1975(session, main)
        session.keys(f"alt+{FILE_MENU}", FIND)
        self.wait_result(session, app)
        session.focus_window(CAPTION)
        session.keys(f"alt+{PRINT}")
        report = session.window(app, CAPTION, harness.pyatspi.ROLE_DIALOG)
        text = wait_for(lambda: text_of(find(report, harness.pyatspi.ROLE_TEXT)) or None, what="the report text")
        return app, report, text

    def result_texts(self, window):
        labels = {label.description: label.name for label in find_all(window, harness.pyatspi.ROLE_LABEL)}
        return [labels.get(field) for field in ("نشان ایرانی", "فصل", "ایزد")]

    def test_reading_road_by_the_persian_keyboard(self):
        with Session("persian-road") as session:
            persian_desktop(session)
            process, app, main, name_box = self.run_main(session)
            session.screenshot("main-window-fa")

            # Find with an empty name: refused in Persian, under Qt's own Persian OK.
            session.keys(f"alt+{FILE_MENU}", FIND)
            notice = session.window(app, TITLE, timeout=10)
            self.assertTrue(find(notice, harness.pyatspi.ROLE_LABEL, "لطفاً نام خود را وارد کنید"), "the refusal")
            ok = find(notice, harness.pyatspi.ROLE_PUSH_BUTTON, "تأیید")
            self.assertTrue(ok, "Qt's own OK in Persian")
            session.screenshot("refusal-fa")
            session.keys("Return")
            wait_for(lambda: name_box.getState().contains(harness.pyatspi.STATE_FOCUSED),
                     what="the keyboard back in the name box")

            session.type(NAME)
            wait_for(lambda: text_of(name_box) == NAME, what=f"the typed name, not {text_of(name_box)!r}")
            self.choose_august_23_1975(session, main)
            session.keys(f"alt+{FILE_MENU}", FIND)
            result = self.wait_result(session, app)
            self.assertEqual(self.result_texts(result), ["شهریور (سنبله)", "تابستان", "خشتره وئیریه"])
            wait_for(lambda: len(session.windows(app)) == 1, what="the main window to go")
            session.screenshot("result-window-fa")

            # The About box by the Help menu's keys, then the exit screen by Exit's.
            session.focus_window(CAPTION)
            session.keys("alt+Arabic_ra", "Arabic_dal")
            about = wait_for(lambda: next((w for w in session.windows(app)
                                           if find(w, harness.pyatspi.ROLE_PUSH_BUTTON, "تأیید")), None), what="the About box")
            self.assertTrue(find(about, harness.pyatspi.ROLE_LABEL, CAPTION), "the version in Persian digits")
            session.screenshot("about-box-fa")
            session.keys("Return")
            wait_for(lambda: len(session.windows(app)) == 1, what="the About box to close")
            session.focus_window(CAPTION)
            session.keys("alt+Arabic_khah")
            wait_for(lambda: next((w for w in session.windows(app)
                                   if find(w, harness.pyatspi.ROLE_PUSH_BUTTON, "همین حالا به دوستی معرفی کنید")), None),
                     what="the exit screen")
            session.screenshot("exit-screen-fa")

    def test_day_and_year_typed_in_latin_and_in_persian_digits(self):
        with Session("persian-typed-date") as session:
            persian_desktop(session)
            process, app, main, name_box = self.run_main(session)
            session.type(NAME)
            wait_for(lambda: text_of(name_box) == NAME, what="the typed name")
            lists = lambda: [box.name for box in find_all(main, harness.pyatspi.ROLE_COMBO_BOX)]  # noqa: E731
            # Latin digits, as a habit or another layout types them, on the Persian lists.
            session.keys("Tab", *["Down"] * 7, "Tab")
            session.type("23")
            session.keys("Tab")
            session.type("1990")
            wait_for(lambda: lists() == ["اوت", "۲۳", "۱۹۹۰"], what=f"23 and 1990 picked, not {lists()}")
            # Persian digits, as the Persian layout types them, once the last search has lapsed.
            time.sleep(1)
            session.keys("shift+Tab")
            session.type("۱۷")
            session.keys("Tab")
            session.type("۱۹۸۵")
            wait_for(lambda: lists() == ["اوت", "۱۷", "۱۹۸۵"], what=f"۱۷ and ۱۹۸۵ picked, not {lists()}")
            # Find by its own key, straight from the form.
            session.keys(f"alt+{FIND}")
            result = self.wait_result(session, app)
            self.assertEqual(self.result_texts(result), ["مرداد (اسد)", "تابستان", "امرتات"])

    def test_a_persian_name_is_saved_opened_again_and_printed(self):
        with Session("persian-save") as session, PrivateCups() as cups:
            # Formats in English, interface in Persian: the digits still follow the interface.
            persian_desktop(session, formats="en_US.UTF-8")
            session.env["CUPS_SERVER"] = cups.socket
            app, report, text = self.report_of_the_typed_name(session)
            for line in REPORT_LINES:
                self.assertIn(line, text)
            session.screenshot("report-window-fa")

            # A file name in Persian, typed on the Persian layout into the program's own folder;
            # the dialog adds the ending.
            session.focus_window(CAPTION, report)
            session.keys(f"alt+{SAVE}")
            dialog = session.window(app, "ذخیرهٔ طالع شما…", harness.pyatspi.ROLE_DIALOG)
            session.screenshot("save-dialog-fa")
            # Qt's own words in Persian, and the filter's pattern set apart to read as typed.
            filters = [box.name for box in find_all(dialog, harness.pyatspi.ROLE_COMBO_BOX)]
            self.assertIn("پروندهٔ طالع (\u2066*.zod\u2069)", filters)
            self.assertTrue(find(dialog, harness.pyatspi.ROLE_LABEL, "جستجو در:"), "Qt's own Look in: in Persian")
            self.type_file_name(session, dialog)
            saved = session.root / (FILE_NAME + ".zod")
            wait_for(saved.exists, what="the reading file")
            # The four lines any reader knows, then the line that keeps the name as typed.
            self.assertEqual(saved.read_bytes().count(b"\r\n"), 5)

            # Printed: the Persian words reach the queue.
            session.focus_window(CAPTION, report)
            session.keys(f"alt+{PRINT}")
            wait_for(cups.completed_jobs, timeout=60, what="the print job to complete")
            printed = wait_for(cups.printed_text, timeout=30, what="the printed document")
            for line in REPORT_LINES:
                self.assertIn(letters(line), letters(printed))

            session.focus_window(CAPTION, report)
            session.keys("Escape")
            wait_for(lambda: not any(w.getRole() == harness.pyatspi.ROLE_DIALOG for w in session.windows(app)),
                     what="the report window to close")
            session.focus_window(CAPTION)
            session.keys(f"alt+{BACK_OR_OPEN}")
            main = wait_for(lambda: next((w for w in session.windows(app) if find(w, harness.pyatspi.ROLE_TEXT, "نام")), None),
                            what="a fresh main window")
            session.focus_window(CAPTION)
            session.keys(f"alt+{BACK_OR_OPEN}")
            self.type_file_name(session, session.window(app, "پروندهٔ طالع را برگزینید", harness.pyatspi.ROLE_DIALOG))
            self.wait_result(session, app)

            # The name comes back exactly: the report of the opened reading shows it.
            session.focus_window(CAPTION)
            session.keys(f"alt+{PRINT}")
            report = session.window(app, CAPTION, harness.pyatspi.ROLE_DIALOG)
            text = wait_for(lambda: text_of(find(report, harness.pyatspi.ROLE_TEXT)) or None, what="the reopened report")
            self.assertIn("نام: " + NAME + "\n", text.replace("\r", ""))

    def test_without_a_printer_the_persian_report_becomes_a_pdf(self):
        with Session("persian-pdf") as session:
            persian_desktop(session)
            session.env["CUPS_SERVER"] = str(session.root / "no-cups.sock")
            app, report, _ = self.report_of_the_typed_name(session)
            session.focus_window(CAPTION, report)
            session.keys(f"alt+{PRINT}")

            box = session.window(app, TITLE)
            wait_for(lambda: find(box, harness.pyatspi.ROLE_PUSH_BUTTON, "ذخیره به‌صورت PDF…"), what="the offered PDF")
            message = [text_of(label) for label in find_all(box, harness.pyatspi.ROLE_LABEL) if text_of(label)]
            self.assertIn("چاپ گزارش ممکن نشد.\nهیچ چاپگری راه‌اندازی نشده است.", message)
            session.screenshot("print-failed-message-fa", session.focus_window(TITLE))
            session.keys(f"alt+{SAVE}")
            dialog = session.window(app, "ذخیرهٔ گزارش به‌صورت PDF", harness.pyatspi.ROLE_DIALOG)
            offered = harness.type_over_offered_name(session, dialog, FILE_NAME, ".pdf")
            self.assertEqual(offered, NAME + ".pdf")
            pdf = session.root / (FILE_NAME + ".pdf")
            wait_for(pdf.exists, what="the PDF")

            text = harness.pdf_text(pdf)
            self.assertTrue(harness.in_order(letters(text), [letters(line) for line in REPORT_LINES]), text)
            self.assertEqual([name for name, embedded in harness.pdf_fonts(pdf) if not embedded], [])
            info = harness.pdf_info(pdf)
            self.assertIn("(A4)", info["Page size"])
            self.assertEqual(info["Creator"], "Parsiva")
            harness.render_first_page(pdf, "report-pdf-fa")


if __name__ == "__main__":
    outcome = unittest.main(exit=False).result
    if outcome.skipped and outcome.wasSuccessful():
        sys.exit(77)
    sys.exit(0 if outcome.wasSuccessful() else 1)
