// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// ComposeAnchor as the program calls it, noting where the typed texts land, beside a floor:
// the same pieces that it writes into the working strings, appended to one buffer sized up
// front. The ratio of the two is what matters; absolute times vary by machine.

#include "bench/timing_reporter.h"
#include "compose/anchor_composer.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using quorvel::CodeParts;
using quorvel::FormValues;

// A form as a user fills it: protocol, address, a predefined target, a status text and
// an extra mouse-out statement, and the link text.
FormValues TypicalForm() {
    FormValues form = quorvel::StartingFormValues();
    form.cboProtocolListIndex = 0;
    form.cboProtocolText = u"http://";
    form.txtURL = u" www.example.org/docs/index.html";
    form.optTarget3 = false;
    form.optTarget2 = true;
    form.cmbTarget = uR"(Top Window ("_top"))";
    form.chkJavaEnable = quorvel::kChecked;
    form.txtJava = u"Read the documentation";
    form.txtExtraOut = u"restore()";
    form.txtBetween = u"Documentation";
    return form;
}

// Every text that reaches the tag is 1 MiB long (512 Ki code units).
FormValues HugeForm() {
    constexpr std::size_t kUnits = 512 * 1024;
    FormValues form = TypicalForm();
    form.txtURL = std::u16string(kUnits, u'u');
    form.optTarget2 = false;
    form.optTarget1 = true;
    form.txtTarget = std::u16string(kUnits, u't');
    form.txtJava = std::u16string(kUnits, u's');
    form.txtExtraOver = std::u16string(kUnits, u'o');
    form.chkJava1 = quorvel::kChecked;
    form.txtJavaOut = std::u16string(kUnits, u'S');
    form.txtExtraOut = std::u16string(kUnits, u'O');
    form.chkAddCode = quorvel::kChecked;
    form.txtAddCode = std::u16string(kUnits, u'a');
    form.txtBetween = std::u16string(kUnits, u'b');
    return form;
}

// Every piece that the composer writes into the ten working strings, in the order it writes
// them: literal pieces and user texts, and the fields it joins again later.
std::vector<std::u16string_view> PiecesOf(const FormValues& form, CodeParts& parts) {
    quorvel::TextSpans typed;
    quorvel::ComposeAnchor(form, parts, typed);
    const std::u16string_view trimmedURL = quorvel::TrimSpaces(form.txtURL);
    const std::u16string_view over = parts.OverAttr;
    const std::u16string_view out = parts.OutAttr;
    std::vector<std::u16string_view> pieces = {
        parts.TargetAttr, parts.ProtocolText, parts.ProtocolText, trimmedURL, form.txtURL, over,
        out, over, u" ", out, parts.AddCodeText, form.txtBetween, u"</A>",
        // the tag itself
        u"<A HREF=\"", parts.HRefValue, u"\" ", parts.TargetAttr, u" ", parts.EventAttrs, u" ",
        parts.AddCodeText, u">", parts.ClosingText};
    std::erase_if(pieces, [](std::u16string_view piece) { return piece.empty(); });
    return pieces;
}

void Compose(benchmark::State& state, const FormValues& form) {
    CodeParts parts;
    quorvel::TextSpans typed;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::ComposeAnchor(form, parts, typed));
        benchmark::DoNotOptimize(parts.ResultCode.data());
    }
}

void Floor(benchmark::State& state, const FormValues& form) {
    CodeParts source;
    const auto pieces = PiecesOf(form, source);
    std::size_t size = 0;
    for (const auto piece : pieces) {
        size += piece.size();
    }
    for (auto _ : state) {
        std::u16string out;
        out.reserve(size);
        for (const auto piece : pieces) {
            out.append(piece);
        }
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_ComposeTypical(benchmark::State& state) {
    Compose(state, TypicalForm());
}
void BM_FloorTypical(benchmark::State& state) {
    Floor(state, TypicalForm());
}
void BM_ComposeHuge(benchmark::State& state) {
    Compose(state, HugeForm());
}
void BM_FloorHuge(benchmark::State& state) {
    Floor(state, HugeForm());
}

BENCHMARK(BM_ComposeTypical);
BENCHMARK(BM_FloorTypical);
BENCHMARK(BM_ComposeHuge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorHuge)->Unit(benchmark::kMicrosecond);

void PrintRatio(const quorvel::bench::TimingReporter& times, const char* label,
                const std::string& composer, const std::string& floor, double target) {
    const auto c = times.Seconds(composer);
    const auto f = times.Seconds(floor);
    if (!c || !f || *f <= 0) {
        return;
    }
    const double ratio = *c / *f;
    std::printf("%-28s %6.2fx the floor (target <= %.1fx) %s\n", label, ratio, target,
                ratio <= target ? "ok" : "ABOVE TARGET");
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    quorvel::bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "ComposeAnchor, typical form", "BM_ComposeTypical", "BM_FloorTypical",
               3.0);
    PrintRatio(reporter, "ComposeAnchor, 1 MiB texts", "BM_ComposeHuge", "BM_FloorHuge", 1.5);
    benchmark::Shutdown();
    return 0;
}
