/*
 * Builds the saved report as a flat list of styled runs. It has six blocks (name, date of birth
 * and four captions), and each block is a label run, its value followed by three line breaks, then
 * the credit line followed by two.
 */
#include "core/readings/ReportBlocks.h"

#include "core/web/PageAddresses.h"

namespace parsiva {

namespace {
constexpr std::string_view LineBreak = "\r\n";

std::string Repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}
} // namespace

RunLook LookOf(RunStyle style) {
    // Label runs get the true flag and 0, 128, 128; every other style gets false and 0, 0, 0.
    if (style == RunStyle::Label) {
        return {true, {0, 128, 128}};
    }
    return {false, {0, 0, 0}};
}

std::string CreditLine(const Wording& wording) {
    return FillIn(wording.Text(CreditPattern), {SiteBase});
}

std::string ReportTitle(const BirthDetails& details, const ResultCaptions& captions,
                        const Wording& wording) {
    return FillIn(wording.Text(ReportTitlePattern), {details.Name, captions[0]});
}

std::vector<ReportRun> ComposeReport(const BirthDetails& details, const ResultCaptions& captions,
                                     const Wording& wording) {
    const std::string dateOfBirth = FillIn(
        wording.Text(DateOfBirthPattern),
        {wording.Text(details.Month), wording.Number(details.Day), wording.Year(details.Year)});
    // The order must match ReportLabels: block 0 is the name, block 1 the date, and blocks 2 to 5
    // are captions 0 to 3.
    const std::array<std::string, 6> values = {
        details.Name, dateOfBirth, captions[0], captions[1], captions[2], captions[3],
    };
    // Built once and then repeated after every block.
    const std::string credit = CreditLine(wording) + Repeated(LineBreak, 2);
    std::vector<ReportRun> runs;
    // This is exactly the 18 runs the loop pushes, three for each of the six values.
    runs.reserve(values.size() * 3);
    for (std::size_t block = 0; block < values.size(); ++block) {
        runs.push_back({RunStyle::Label, wording.Text(ReportLabels[block])});
        runs.push_back({RunStyle::Body, values[block] + Repeated(LineBreak, 3)});
        runs.push_back({RunStyle::Body, credit});
    }
    return runs;
}

} // namespace parsiva
