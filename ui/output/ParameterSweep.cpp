#include "ui/output/ParameterSweep.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/NumberText.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/output/MovieRecorder.h"

#include <QString>

#include <cmath>

namespace veltar {

namespace {

constexpr int kMaxFrames = 100000;

std::optional<int> ParameterSlot(const QString& name) {
    const QString letter = name == u"θ" ? QStringLiteral("@") : name;
    if (letter.size() != 1) return std::nullopt;
    for (int slot = 1; slot <= kLastPrm; ++slot)
        if (PrmLetters[slot - kFirstPrm] == letter.front().unicode()) return slot;
    return std::nullopt;
}

std::optional<Extended> Number(const QString& text) {
    const auto value = ParseNumber(text.toStdString());
    if (!value || !std::isfinite(double(*value))) return std::nullopt;
    return *value;
}

void StepTo(ScaleT& plane, int slot, Extended value) {
    Doc().Prm(slot).Value = value;
    plane.changes.ObjectsChanged = true;
    plane.changes.MarkChanged(TokenOfParamSlot(slot));
    plane.SetScales();
}

} // namespace

std::optional<SweepRequest> ParseSweep(std::string_view text) {
    const QString whole = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const qsizetype equals = whole.indexOf(u'=');
    if (equals <= 0) return std::nullopt;
    const QStringList parts = whole.mid(equals + 1).split(u':');
    const auto slot = ParameterSlot(whole.left(equals));
    if (!slot || parts.size() != 3) return std::nullopt;
    const auto from = Number(parts[0]), to = Number(parts[1]), step = Number(parts[2]);
    if (!from || !to || !step || *step == 0 || (*to - *from) * *step < 0) return std::nullopt;
    SweepRequest sweep;
    sweep.slot = *slot;
    sweep.from = *from;
    sweep.to = *to;
    sweep.step = *step;
    if (SweepFrameCount(sweep) >= kMaxFrames) return std::nullopt;
    return sweep;
}

int SweepFrameCount(const SweepRequest& sweep) {
    // A small allowance lets TO itself count when the steps reach it only up
    // to rounding (0:1:0.1 gives 11 frames).
    const long double steps = std::floor((sweep.to - sweep.from) / sweep.step + 1e-9L);
    return int(std::min<long double>(steps + 1, kMaxFrames));
}

bool RecordSweep(ScaleT& plane, const SweepRequest& sweep, const QString& fileName) {
    MovieRecorder recorder(fileName);
    const int frames = SweepFrameCount(sweep);
    const auto frameTime = [&](int i) { return qint64(std::llround(i * 1000.0 / sweep.fps)); };
    bool ok = true;
    for (int i = 0; i < frames; ++i) {
        StepTo(plane, sweep.slot, sweep.from + i * sweep.step);
        ok = recorder.takeFrame(plane, frameTime(i)) && ok;
    }
    return recorder.finish(frameTime(frames)) && ok;
}

} // namespace veltar
