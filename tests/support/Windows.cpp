/*
 * Opens each of the program's windows the way a person would reach it, hands every new window to
 * the program with adoptWindow, and builds the labelled list of window cases that parameterized
 * tests run over. Each case opens its window in a given TestWorld; the Persian cases switch that
 * world's language before opening.
 */
#include "tests/support/Windows.h"

#include "core/signs/SignCatalogue.h"
#include "ui/readings/frmSave.h"
#include "ui/web/frmAbout.h"
#include "ui/web/frmExitScreen.h"
#include "ui/workflow/frmIranianAstrologyResult.h"
#include "ui/workflow/frmMain.h"
#include "app/StartUp.h"

frmMain* OpenMainForm(Program& program) {
    program.moves().showMainForm();
    // The newest frmMain the program holds, taken as the one the move just showed.
    return program.newestWindow<frmMain>();
}

frmIranianAstrologyResult* ShowResult(Program& program, std::string_view sign) {
    auto* result = new frmIranianAstrologyResult(program);
    program.adoptWindow(result);
    result->showReading(*parsiva::ComposeReading(sign));
    result->show();
    return result;
}

frmIranianAstrologyResult* ShowResult(TestWorld& world, std::string_view sign) {
    return ShowResult(world.program, sign);
}

frmSave* ShowReport(Program& program, const parsiva::BirthDetails& details) {
    program.birthDetails = details;
    auto* result = ShowResult(program, "Shahrivar");
    auto* report = new frmSave(program, *result, result->resultCaptions());
    program.adoptWindow(report);
    report->show();
    return report;
}

frmSave* ShowReport(TestWorld& world) {
    return ShowReport(world.program, {"Ann Lee", 23, "August", 1975});
}

namespace {

std::vector<WindowCase> EnglishWindows() {
    // Three fixed windows, then one case per sign in the catalogue and four exit-screen appeals.
    std::vector<WindowCase> cases{
        {"BirthDetails", [](TestWorld& world) -> QWidget* { return OpenMainForm(world.program); }},
        {"Report", [](TestWorld& world) -> QWidget* { return ShowReport(world); }},
        {"About",
         [](TestWorld& world) -> QWidget* {
             auto* about = new frmAbout(world.program);
             world.program.adoptWindow(about);
             about->show();
             return about;
         }},
    };
    // Every reading, since the description keeps one fixed box for all of them.
    for (const parsiva::SignRecord& sign : parsiva::SignCatalogue())
        cases.push_back({"Result" + std::string(sign.PersianName),
                         [name = std::string(sign.PersianName)](TestWorld& world) -> QWidget* {
                             return ShowResult(world, name);
                         }});
    // Every appeal the exit screen can draw.
    for (int appeal = 0; appeal < 4; ++appeal)
        cases.push_back(
            {"ExitScreenAppeal" + std::to_string(appeal), [appeal](TestWorld& world) -> QWidget* {
                 // Queues one value in the middle of the appeal's quarter of [0,1): appeal 2 gives
                 // 2.5 / 4 = 0.625.
                 world.random.values = {(appeal + 0.5f) / 4.0f};
                 return ShowExitScreen(world.program);
             }});
    return cases;
}

} // namespace

std::vector<WindowCase> PersianWindows() {
    std::vector<WindowCase> cases;
    for (const WindowCase& english : EnglishWindows())
        cases.push_back({english.label + "Persian", [open = english.open](TestWorld& world) {
                             world.speak(InterfaceLanguage::Persian);
                             return open(world);
                         }});
    return cases;
}

std::vector<WindowCase> AllWindows() {
    // English cases first, then the Persian ones; PersianWindows builds its own English list
    // again.
    std::vector<WindowCase> cases = EnglishWindows();
    for (WindowCase& persian : PersianWindows())
        cases.push_back(std::move(persian));
    return cases;
}
