"""End-to-end tests of the real open and save dialogs over files an ordinary user may read but
not change, or not read at all, and of the names Save writes. Run as root, the file-mode
scenarios run the program as nobody, for whom file modes count; run as an ordinary user, it runs
as that user."""

import os
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import harness  # noqa: E402
from harness import CAPTION, Session, find, find_all, run_main, text_of, wait_for  # noqa: E402

WORKED_EXAMPLE = bytes.fromhex("96C3C375A1BABA0D0A96CABCCAC8C90D0A87880D0A868E8C8A0D0A")
OPEN_TITLE = "Select the source file"
SAVE_TITLE = "Save Your Zodiac Signs Result ...."


def reading_file(*lines):
    """A reading file as the program saves it: each byte plus 85, every line ended by CR LF."""
    return b"".join(bytes(b + 85 for b in line.encode("cp1252")) + b"\r\n" for line in lines)


class Files(unittest.TestCase):
    def place(self, session, name, content, mode, own=True):
        """A file in the session's folder, the program's user's own unless own is False."""
        path = session.root / name
        path.write_bytes(content)
        if own:
            session.give(path)
        path.chmod(mode)
        return path

    def choose(self, session, app, title, path):
        """Types a path into the file dialog of this title and presses Enter."""
        session.window(app, title, harness.pyatspi.ROLE_DIALOG)
        session.focus_window(title)
        session.keys("ctrl+a")
        session.type(str(path))
        session.keys("Return")

    def refusal(self, session, app, message, screen):
        """Waits for the message over the dialog, checks its words and answers OK."""
        box = session.window(app, "Parsiva")
        texts = [text_of(label) for label in find_all(box, harness.pyatspi.ROLE_LABEL)]
        self.assertIn(message, texts)
        session.screenshot(screen)
        session.focus_window("Parsiva")
        session.click_at(find(box, harness.pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for(lambda: not any(w.name == "Parsiva" for w in session.windows(app)),
                 what="the message to close")

    def test_open_refuses_an_unreadable_file_and_opens_read_only_ones(self):
        with Session("open-modes", user="nobody") as session:
            locked = self.place(session, "locked.zod", WORKED_EXAMPLE, 0o000)
            shared = self.place(session, "shared.zod", reading_file("Cyrus", "June", "24", "1988"), 0o444)
            # Only root can make a file of another user here.
            foreign = None
            if session.user is not None:
                foreign = self.place(session, "foreign.zod", reading_file("Dara", "March", "25", "1990"),
                                     0o644, own=False)
            process, app, main = run_main(session)
            self.assertEqual(Path(f"/proc/{process.pid}").stat().st_uid,
                             session.user.pw_uid if session.user is not None else os.getuid())

            session.focus_window(CAPTION)
            session.keys("alt+o")
            self.choose(session, app, OPEN_TITLE, locked)
            self.refusal(session, app, f"Please Check The File.\n{locked}: Permission denied",
                         "open-unreadable-file")
            # The dialog is still open and still takes a choice.
            self.choose(session, app, OPEN_TITLE, shared)
            result = harness.wait_result(session, app)
            self.assertEqual(harness.result_texts(result)[:2], ["TIR (CANCER)", "Summer"])

            if foreign is not None:
                session.focus_window(CAPTION)
                session.keys("alt+b")
                wait_for(lambda: next((w for w in session.windows(app) if find(w, harness.pyatspi.ROLE_TEXT, "Name")), None),
                         what="a fresh main window")
                session.focus_window(CAPTION)
                session.keys("alt+o")
                self.choose(session, app, OPEN_TITLE, foreign)
                result = wait_for(lambda: next((w for w in session.windows(app)
                                                if harness.result_texts(w)[0] == "FARVARDIN (ARIES)"), None),
                                  what="the reading of the other user's file")
            self.assertIsNone(process.poll())

    def test_save_refuses_read_only_places_and_saves_in_a_good_one(self):
        with Session("save-modes", user="nobody") as session:
            shelf = session.root / "shelf"
            shelf.mkdir()
            session.give(shelf)
            shelf.chmod(0o555)
            earlier = b"an earlier reading\r\n"
            kept = self.place(session, "kept.zod", earlier, 0o444)
            process, app, main = run_main(session)
            harness.enter_ann_lee(session, main)
            harness.wait_result(session, app)
            session.focus_window(CAPTION)
            session.keys("alt+p")
            report = session.window(app, CAPTION, harness.pyatspi.ROLE_DIALOG)
            session.focus_window(CAPTION, report)
            session.keys("alt+s")

            self.choose(session, app, SAVE_TITLE, shelf / "ann")
            self.refusal(session, app, f"The Reading Could Not Be Saved.\n{shelf}/ann.zod: "
                         "Files cannot be saved in this folder.", "save-read-only-folder")
            self.choose(session, app, SAVE_TITLE, kept)
            self.refusal(session, app, f"The Reading Could Not Be Saved.\n{kept}: The file is read-only.",
                         "save-read-only-file")
            self.choose(session, app, SAVE_TITLE, session.root / "ann")
            saved = session.root / "ann.zod"
            wait_for(lambda: saved.exists() and saved.read_bytes() == WORKED_EXAMPLE, what="the reading file")
            self.assertEqual(kept.read_bytes(), earlier)
            self.assertEqual(list(shelf.iterdir()), [])
            if session.user is not None:
                self.assertEqual(saved.stat().st_uid, session.user.pw_uid)
            else:
                self.assertEqual(saved.stat().st_uid, os.getuid())
            wait_for(lambda: not any(w.name == SAVE_TITLE for w in session.windows(app)),
                     what="the save dialog to close")
            self.assertEqual(len(session.windows(app)), 2, "the report stays over the result")

    def test_save_names_every_file_with_zod_and_asks_before_replacing_it(self):
        # The dialog adds the extension only to a name without a dot; what it writes must open again.
        names = [("Ann.Lee", "Ann.Lee.zod", False), ("NOTES.ZOD", "NOTES.zod", False),
                 ("Dr. Ali Reza", "Dr. Ali Reza.zod", False), ("Mr. Smith", "Mr. Smith.zod", True)]
        with Session("save-names") as session:
            folder = session.root / "readings"
            folder.mkdir()
            session.give(folder)
            earlier = b"an earlier reading\r\n"
            self.place(session, "readings/Mr. Smith.zod", earlier, 0o644)
            process, app, main = run_main(session)
            harness.enter_ann_lee(session, main)
            harness.wait_result(session, app)
            session.focus_window(CAPTION)
            session.keys("alt+p")
            report = session.window(app, CAPTION, harness.pyatspi.ROLE_DIALOG)
            for typed, written, asks in names:
                with self.subTest(typed=typed):
                    session.focus_window(CAPTION, report)
                    session.keys("alt+s")
                    self.choose(session, app, SAVE_TITLE, folder / typed)
                    if asks:
                        question = session.window(app, SAVE_TITLE, harness.pyatspi.ROLE_ALERT)
                        texts = [text_of(label) for label in find_all(question, harness.pyatspi.ROLE_LABEL)]
                        self.assertIn(f"{written} already exists.\nDo you want to replace it?", texts)
                        self.assertEqual((folder / written).read_bytes(), earlier)
                        session.screenshot("save-replace-question")
                        session.click_at(find(question, harness.pyatspi.ROLE_PUSH_BUTTON, "Yes"))
                    saved = folder / written
                    wait_for(lambda: saved.exists() and saved.read_bytes() == WORKED_EXAMPLE,
                             what=f"the reading file {written}")
                    wait_for(lambda: not any(w.name == SAVE_TITLE for w in session.windows(app)),
                             what="the save dialog to close")
            self.assertEqual(sorted(path.name for path in folder.iterdir()),
                             sorted(written for _, written, _ in names))
            self.assertIsNone(process.poll())


if __name__ == "__main__":
    # One scenario a process (the accessibility library binds to the first session's bus);
    # a skipped scenario exits 77 so that CTest reports it skipped, never passed.
    outcome = unittest.main(exit=False).result
    if outcome.skipped and outcome.wasSuccessful():
        sys.exit(77)
    sys.exit(0 if outcome.wasSuccessful() else 1)
