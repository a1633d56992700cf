#pragma once
// Feature flags ("Init.EXT", 100 bytes, byte i = flag i) that show or hide
// optional functions, and the duplicate-name mode SameName kept in the user
// settings. The dialogs that edit them keep their logic here.
#include <array>
#include <vector>

// A flag is on when its byte is non-zero. All 0 until ReadInitExt.
extern std::array<unsigned char, 100> InitExtFlags;
// 0: names alone tell records apart; above 0: lists may hold equal names.
extern int SameName;

// Fills InitExtFlags from "Init.EXT"; a missing, unreadable or short file
// leaves the flags it does not hold at 0. Creates nothing.
void ReadInitExt();
// Writes the 100 flags as record 1 of "Init.EXT" (created when missing).
// Returns false when the file cannot be written; nothing is reported.
bool WriteInitExt();

// The logic of the two flag dialogs: a range of flags shown as check boxes.
// Frm_Extended edits flags 0..4, Frm_Annex flags 5..10.
class FeatureFlagsEdit {
public:
    FeatureFlagsEdit(int first, int count) : first_(first), count_(count) {}
    static FeatureFlagsEdit Extended() { return {0, 5}; }
    static FeatureFlagsEdit Annex() { return {5, 6}; }

    int count() const { return count_; }
    // Ticked state of each box as loaded from the flags.
    std::vector<bool> Load() const;
    // OK: each flag := 0 or 1 from its box, then the whole file is written.
    bool Commit(const std::vector<bool>& ticked) const;

private:
    int first_;
    int count_;
};

// The logic of the tool-mode dialog: the box opens cleared; OK stores its state
// in SameName and in the key "SameName"; Cancel changes nothing.
class ToolModeEdit {
public:
    static bool InitialState() { return false; }
    static void Commit(bool ticked);
};
