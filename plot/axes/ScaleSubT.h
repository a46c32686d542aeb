#pragma once
// One axis of the coordinate plane: its world range, its view range in
// pixels, the affine mapping between them, the choice of tick interval
// (decimal, π and degree schemes) and the spacing of scale numbers.
//
// World values are extended; view values are pixels times ResolutionFactor.
// x grows to the right; y grows upward in world and downward in view.
// Precondition of every operation: Low < High (SetArea refuses anything else).

#include "document/AxisState.h"
#include "engine/values/Extended.h"
#include "engine/values/Numeric.h"

#include <algorithm>
#include <cmath>

#include <functional>
#include <string>

namespace veltar {

// The fields that files and settings keep live in the document's AxisState;
// the axis works on them through the references below (named as the file
// and the rest of the program name them), and keeps only what it derives.
// WtoVE and VEtoVplus with the axis' mapping and the resolution read once,
// for loops that map a whole row of values (neither notes OutOfArea).
struct ViewMapping {
    Extended sign, ratio, center;
    int factor;
    Extended limit;
    Extended toView(Extended z) const { return (sign * z * ratio + center) * factor; }
    int toPixel(Extended v) const { return PixelOf(v, limit); }
    // A view value rounded to a pixel, within +-limit; 0 for NaN.
    static int PixelOf(Extended v, Extended limit) {
        return std::isnan(v) ? 0 : RoundHalfUp(std::clamp(v, -limit, limit));
    }
};

class ScaleSubT {
public:
    ScaleSubT(char16_t identity, AxisState& stored);
    ScaleSubT(const ScaleSubT&) = delete;
    ScaleSubT& operator=(const ScaleSubT&) = delete;

    char16_t Identity;
    AxisState& stored;
    Extended InitLow = -5, InitHigh = 5;
    int Initwidth = 0;
    std::int32_t& VLow;
    std::int32_t& VHigh;
    bool& AxesVisible;
    bool& ScaleVisible;
    bool& Scalesubvisible;
    bool& SvalueVisible;
    bool& ScaleGuideVisible;
    bool OutOfArea = false;
    Extended SCLetterwidth = 0;
    std::int32_t& LInterval;
    int PLinterval = 1;
    Extended& NUmberR;
    Extended& Base;
    Extended& Low;
    Extended& High;
    int Lposition = 1;
    int sigfigure = 0;
    std::u16string& Letter;
    std::u16string Sletter;
    char16_t& axisLetter;
    int axisletterPosX = 0, axisletterPosY = 0;
    int widthboldcount = 1;
    bool Changed = true;

    // Runs when the x mapping changes (the plane marks x as changed).
    std::function<void()> onMappingChanged;

    // Stores the range; a reversed or empty range is refused (false).
    bool SetArea(Extended low, Extended high);
    void SetRatio();

    ViewMapping Mapping() const;
    Extended WtoVE(Extended z);
    int WtoV(Extended z);
    Extended WtoVRE(Extended z) const;
    int WtoVR(Extended z);
    int VEtoVplus(Extended z);
    Extended VtoW(int z) const;
    Extended VtoWE(Extended z) const;
    Extended VtoWRE(Extended z) const { return z * RatioV; }

    Extended ScaleWidth();
    Extended SubWidth();
    void NumRevise(Extended& num) const;
    // Next denser / sparser tick interval; true when the density changed.
    bool Narrow();
    bool Wide();
    bool base_2Pi() const;
    bool base_360() const;
    Extended MeshPosition(int z);
    int LetterInterval();
    void SetSletter();
    // Reads Base from a text (a number or an expression); false with the
    // message "数値の形式が不正です" when it is neither.
    bool BaseFromText(const std::u16string& text, std::u16string* normalised, std::u16string* message);
    // The initial state of an axis (ScaleT.SInit).
    void SInit();

    Extended ratio() const { return Ratio; }
    Extended center() const { return Center; }

private:
    Extended Ratio = 1;
    Extended RatioV = 1;
    Extended Center = 0;
};

} // namespace veltar
