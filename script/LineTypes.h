#pragma once
// The line types of a script line (`Tlineset::Stype`).  The numbers are part of
// the script language: the classifier returns them, the compiler rewrites the
// control structures into the primitive ones and the runtime dispatches on them.

namespace veltar::lt {

enum : int {
    None = 0,            // not a script line (no leading "#")
    Assignment = 1,      // V := E
    WaitFor = 2,         // Wait(E)
    ClrAImg = 3,         // ClrAImg
    ClrAImgOf = 4,       // ClrAImg(names)
    ClrAImgData = 5,     // ClrAImgData
    ClrAImgDataOf = 6,   // ClrAImgData(names)
    Inc = 10,            // Inc(V, N): rewritten into an assignment
    Dec = 11,            // Dec(V, N): rewritten into an assignment
    OnChange = 12,       // On names Change
    For = 13,            // For V := A to B [Step D]: rewritten
    Next = 14,           // Next: rewritten
    While = 15,          // While C; parameter = the matching Wend
    Wend = 16,           // Wend; parameter = the matching While - 1
    Draw = 21,           // Draw, Draw:
    SetAImg = 22,        // SetAImg
    Calc = 23,           // Calc, Calc:
    If = 24,             // If C then; parameter = the next Else or Endif
    Endif = 25,          // Endif
    Else = 26,           // Else; parameter = the matching Endif
    Refresh = 27,        // ShowAImg, Refresh
    RefreshSticker = 28, // RefreshSticker, RefreshMemo
    SetArea = 30,        // SetArea(x1, y1, x2, y2)
    SetAreaSize = 31,    // SetAreaSize(w, h)
    AimgOn = 32,         // AimgOn
    AimgOff = 33,        // AimgOff
    ShowObj = 34,        // ShowObj(names)
    HideObj = 35,        // HideObj(names)
    InvShowObj = 36,     // InvShowObj(names)
    OverDraw = 37,       // OverDraw, OverDraw:
    ShowToggleObj = 38,  // ShowToggleObj(names)
    Play = 40,           // Play(V, s, e, f)
    PlaySync = 41,       // PlaySync(V, s, e, f)
    PlayRepeat = 42,     // PlayRepeat
    PlayAfter = 43,      // PlayAfter(V, s, e, f)
    PlayBuffer = 44,     // Play (bare): play what PlayAfter collected
    StopWave = 45,       // StopWave
    SetSampleRate = 46,  // SetSampleRate(E)
    WaitTimer = 48,      // Wait (bare): wait for the SetTime moment
    SetTime = 49,        // SetTime(E)
    SetColor = 50,       // SetColor(name, E)
    SetLineColor = 51,   // SetLineColor(name, E)
    SetInsideColor = 52, // SetInsideColor(name, E)
    ClrAllCells = 53,    // ClrAllCells
    SetStepSize = 54,    // SetStepSize(V, E)
    ShowAxes = 55,
    HideAxes = 56,
    ShowToggleAxes = 57,
    ShowMesh = 58,
    HideMesh = 59,
    ShowToggleMesh = 60,
    ClrColumn = 61,     // ClrColumn(c)
    TrimColumn = 62,    // TrimColumn(c)
    TrimColumns = 63,   // TrimColumns(c1, c2)
    SortColumn = 64,    // SortColumn(c)
    SortDesColumn = 65, // SortDesColumn(c)
    OnMouseup = 66,     // OnMouseup
    SetCenterPos = 67,  // SetCenterPos(p [, q])
    Zoom = 68,          // Zoom(k)
    ClrCells = 69,      // ClrCells(r1, c1, r2, c2)
    PopDiscard = 86,    // Pop(): drop the top of the stack
    ChangeStack = 87,   // ChangeStack(E): replace the top of the stack
    Push = 88,          // Push(E)
    Pop = 89,           // Pop(V) and the pop() of a Next: rewritten
    Call = 90,          // Call(name, a1..a4), _name(a1..a4)
    Sub = 91,           // Sub(name, a1..a4): the same as Call
    HideScript = 95,    // HideScript
    Pause = 96,         // Pause, Pause(text)
    BlockEnd = 98,      // ---: ends a block, never compiled
    End = 99,           // End
    Comment = 100,      // // text
    Unknown = 101,      // a "#" line without a command: a syntax error
};

} // namespace veltar::lt
