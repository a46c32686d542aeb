/*
 * EngineTest resets the engine before and after every test, so no test sees or leaves behind
 * document, settings or evaluator state. Every helper builds on Compiled, which turns UTF-8 text
 * into UTF-16 and compiles it into a fresh function. Calc and CompileMessage use that function
 * directly, while DefineUser and DefinePoint compile into the shared Doc() slots, where later
 * evaluations find them. RowRequestOf only stores pointers for the row evaluator.
 */
#pragma once
// Shared set-up for engine tests: a fresh document, settings and evaluator
// state per test, and small helpers to compile and evaluate texts.

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineReset.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/RowRequest.h"

#include <gtest/gtest.h>

#include <codecvt>
#include <locale>
#include <string>

namespace veltar::testing {

// std::wstring_convert throws std::range_error on invalid UTF-8 here, because no error string is
// given.
inline std::u16string U16(const std::string& utf8) {
    std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t> convert;
    return convert.from_bytes(utf8);
}

inline std::string U8(const std::u16string& text) {
    std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t> convert;
    return convert.to_bytes(text);
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    // Resetting on both sides keeps tests independent even when a test fails midway.
    void TearDown() override { ResetAll(); }

    static void ResetAll() { ResetEngine(); }

    // The function is returned even when compiling fails. Callers that need success must pass
    // `result` and check `ok`.
    static TVeltarfunction Compiled(const std::string& text, int mode = mode::Plain,
                                    CompileResult* result = nullptr) {
        TVeltarfunction f;
        f.TextType = U16(text);
        CompileResult r = CompileText(f, mode, true);
        if (result) *result = r;
        return f;
    }

    // The message of a failed compile, or "" on success.
    static std::string CompileMessage(const std::string& text, int mode = mode::Plain) {
        CompileResult r;
        Compiled(text, mode, &r);
        // On success the message is the empty string. Otherwise the compiler's UTF-16 message
        // comes back with an "error: " prefix.
        return r.ok ? std::string() : "error: " + U8(r.message);
    }

    // Compiling in Plain mode is not checked here. x and y reach the evaluator as real numbers.
    static Tvalue Calc(const std::string& text, Extended x = 0, Extended y = 0) {
        return Evaluate(Compiled(text), MakeReal(x), MakeReal(y));
    }

    static void DefineUser(int slot, const std::string& body) {
        Doc().Usr[slot].TextType = U16(body);
        // ASSERT_TRUE in a helper returns only from the helper, so the calling test keeps running
        // after a failed compile.
        ASSERT_TRUE(CompileText(Doc().Usr[slot], mode::UserFunction, true).ok) << body;
    }

    // Each component text wraps the vector text in parentheses. For example, "(a, 2a)" gives "((a,
    // 2a)).x" and "((a, 2a)).y". The slot number goes where the other helpers pass a mode.
    static void DefinePoint(int slot, const std::string& vector) {
        TPointFunction& p = Doc().Pnt[slot];
        p.kind = PointKind::Point;
        p.pV.TextType = U16(vector);
        p.px.TextType = U16("(" + vector + ").x");
        p.Py.TextType = U16("(" + vector + ").y");
        ASSERT_TRUE(CompileText(p.pV, slot, true).ok) << vector;
        ASSERT_TRUE(CompileText(p.px, slot, true).ok);
        ASSERT_TRUE(CompileText(p.Py, slot, true).ok);
    }
};

// The request for one row of `f` over the rows `x` and `y` of `axis`.
inline RowRequest RowRequestOf(const TVeltarfunction& f, const TAValue& x, const TAValue& y, EvalAxis axis) {
    // Only addresses are stored, so f, x and y must outlive the request.
    RowRequest request;
    request.f = &f;
    request.x = &x;
    request.y = &y;
    request.axis = axis;
    return request;
}

} // namespace veltar::testing
