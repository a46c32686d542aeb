/*
 * Samples curve-kind points into each slot's Tlocus. getLocusValue saves the parameter slots and
 * point values, resamples every visible curve-kind point whose token changed (and, with
 * rewriteonly, those depending on the area), then restores both. SamplePoint evaluates the bounds
 * and resolves the swept parameter. It then has CurveSampler evaluate rows of up to 2501 parameter
 * values at once, or one value at a time when the expression needs scalar evaluation. Every sample
 * goes through Tlocus::append, which stops at kMaxSamples.
 */
#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/RowRequest.h"
#include "plot/graphs/Locus.h"
#include "plot/pipeline/ScaleT.h"

#include <memory>

namespace veltar {

void Tlocus::clear() {
    Pdata.clear();
    continuity.clear();
}

void Tlocus::append(const Tvalue& point, Extended parameter, int flag) {
    // Samples beyond the cap are dropped without a signal; callers loop while the count is under
    // it.
    if (lastPointNo() >= kMaxSamples) return;
    // In complex mode a number stands for the point (its real part, 0).
    TLocusPoint sample{0, 0, parameter, false};
    if (point.effective && point.dimension == kPair)
        sample = {point.Value, point.Ivalue, parameter, true};
    else if (point.effective && point.dimension == kNumber && Settings().ComplexMode)
        sample = {point.Value, 0, parameter, true};
    // Pdata and continuity grow together, so they always have the same length.
    Pdata.push_back(sample);
    continuity.push_back(flag);
}

namespace {

constexpr int kBatch = 2501; // parameter values per row evaluation (indices 0..2500)
bool Uses(const TVeltarfunction& f, int token) {
    // Looks for the token anywhere in the function's ExecType string.
    return f.ExecType.find(char16_t(token)) != std::u16string::npos;
}

// These need the evaluator's scalar form: they evaluate sub-expressions many times per value.
bool NeedsScalarEvaluation(const TVeltarfunction& f) {
    for (int token : {tk::Intgr, tk::Path, tk::Solv, tk::Sum, tk::Product})
        if (Uses(f, token)) return true;
    return false;
}

bool DependsOnArea(const TVeltarfunction& f) {
    return Uses(f, tk::Area) || Uses(f, tk::Areasize);
}

int ParamSlotOfChar(char16_t letter) {
    // θ is looked up under the name "@".
    const char16_t name[1] = {letter == u'θ' ? u'@' : letter};
    return ParamSlotOfLetter(std::u16string_view(name, 1));
}

// Polar radii must not be negative when the option says so.
bool RadiusRefused(const Tvalue& r) {
    // An undefined radius is refused as well as a negative one.
    return !r.effective || r.Value < 0;
}

class CurveSampler {
public:
    CurveSampler(const TPointFunction& point, Tlocus& locus) : point_(point), locus_(locus) {}

    void sampleRows(Extended low, Extended high, Extended step) {
        const bool checkRadius =
            point_.kind == PointKind::PolarCurve && TheDocument().options.CircleMode == 2;
        auto parameters = std::make_unique<TAValue>();
        auto x = std::make_unique<TAValue>();
        RowResult values, radii;
        // The x row is real zero at every index.
        x->fill(MakeReal(0));
        for (long start = 0; locus_.lastPointNo() < Tlocus::kMaxSamples;) {
            int n = 0;
            bool reachedHigh = false;
            while (n < kBatch) {
                // t is computed from the sample index, not by adding step repeatedly, so rounding
                // does not accumulate over thousands of samples.
                const Extended t = low + Extended(start + n) * step;
                if (!(t < high)) {
                    reachedHigh = true;
                    break;
                }
                parameters->D(n++) = MakeReal(t);
            }
            // high becomes the last sample. For low 0, high 1, step 0.3: 0, 0.3, 0.6, 0.9 are
            // taken, 1.2 stops the batch, and 1 is added, giving 5 samples.
            if (reachedHigh && n < kBatch) parameters->D(n++) = MakeReal(high);
            parameters->constance = false;
            const EvalAxis axis{0, n - 1};
            ExtrapolateEdges(*parameters, axis);
            RowRequest request;
            request.f = &point_.pV;
            request.x = x.get();
            request.axis = axis;
            request.recomputeGraphs = true;
            request.prmRow = parameters.get();
            // Tells the evaluator which parameter slot takes the row's values.
            request.prmSlot = locus_.prmid;
            EvalRow(request, values);
            // The radius row reuses the same request with the same parameter row; only the
            // function changes.
            if (checkRadius) {
                request.f = &point_.Pr;
                EvalRow(request, radii);
            }
            for (int i = 0; i < n; ++i) {
                const bool refused = checkRadius && RadiusRefused(radii.values().D(i));
                // Refused samples become undefined pairs, so append stores them as non-effective
                // and the drawing breaks the curve there.
                locus_.append(refused ? MakeUndefined(kPair) : values.values().D(i), parameters->D(i).Value,
                              values.marks.at(i));
            }
            // A batch that fills up without reaching high goes on from the next index.
            if (reachedHigh) return;
            start += n;
        }
    }

    void sampleOneByOne(Extended low, Extended high, Extended step) {
        const bool checkRadius =
            point_.kind == PointKind::PolarCurve && TheDocument().options.CircleMode == 2;
        // A reference into the parameter slot, written directly for each sample; slot 0 is used
        // when no slot matched. getLocusValue restores the parameters afterwards.
        Extended& swept = Doc().Prm(locus_.prmid >= 1 ? locus_.prmid : 0).Value;
        auto sampleAt = [&](Extended t) {
            swept = t;
            const bool refused = checkRadius && RadiusRefused(Evaluate(point_.Pr));
            // Scalar samples carry flag 0, so nothing marks a break between them.
            locus_.append(refused ? MakeUndefined(kPair) : Evaluate(point_.pV), t, 0);
        };
        for (long k = 0; locus_.lastPointNo() < Tlocus::kMaxSamples; ++k) {
            const Extended t = low + Extended(k) * step;
            if (!(t < high)) break;
            sampleAt(t);
        }
        // high is sampled last here too, unless the cap has already been reached.
        sampleAt(high);
    }

private:
    const TPointFunction& point_;
    Tlocus& locus_;
};

void SamplePoint(int slot, Tlocus& locus) {
    const TPointFunction& point = Doc().Pnt[std::size_t(slot)];
    TPointValue& value = Doc().PntValue[std::size_t(slot)];
    locus.clear();
    value.prmLow = Evaluate(point.prmLowStr);
    value.prmHigh = Evaluate(point.PrmHighStr);
    locus.prmid = ParamSlotOfChar(point.prmChar);
    const Tvalue& low = value.prmLow;
    const Tvalue& high = value.prmHigh;
    // The locus stays empty for undefined bounds, low not below high, or a step that is not
    // positive. The negated comparisons also reject NaN.
    if (!low.effective || !high.effective || !(low.Value < high.Value) || !(point.prmD > 0)) return;
    CurveSampler sampler(point, locus);
    // One-by-one sampling is chosen if either the point's expression or its radius needs it.
    if (NeedsScalarEvaluation(point.pV) || NeedsScalarEvaluation(point.Pr))
        sampler.sampleOneByOne(low.Value, high.Value, point.prmD);
    else
        sampler.sampleRows(low.Value, high.Value, point.prmD);
}

} // namespace

void getLocusValue(ScaleT& plane, bool rewriteonly) {
    // Sampling writes parameter values and the bounds in PntValue, so both are copied before any
    // slot is sampled.
    const auto savedParameters = Doc().PrmSlots;
    const auto savedPoints = Doc().PntValue;
    for (int slot = 1; slot <= kPntCount; ++slot) {
        const TPointFunction& point = Doc().Pnt[std::size_t(slot)];
        if (!point.visible || !IsCurveKind(point.kind)) continue;
        const bool changed = plane.changes.Changed(TokenOfPointNumber(slot));
        // rewriteonly also resamples curves whose definition reads the area, even if their token
        // did not change.
        if (changed || (rewriteonly && DependsOnArea(point.pV)))
            SamplePoint(slot, plane.LocusValue[std::size_t(slot)]);
    }
    // Restores what sampling overwrote, so only LocusValue keeps the results.
    Doc().PrmSlots = savedParameters;
    Doc().PntValue = savedPoints;
}

} // namespace veltar
