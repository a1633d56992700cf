#pragma once
// Where the radio link meets the rest of the program. The link owns the frame
// exchange and the job steps; the data model, the windows and the jobs of
// other modules (recordings, boot picture, radio information) plug in here.
// The defaults connect the program's own data model, recordings, boot picture
// and radio information; tests replace single hooks. An empty hook does
// nothing, and an empty matcher accepts nothing.
#include <QByteArray>
#include <QString>
#include <functional>

struct CommHooks {
    // --- data model ---
    // The data's band code (model * 32 + band index).
    std::function<int()> dataBandCode;
    // The band text of a band code ("UHF{400 - 480 MHz}" ...).
    std::function<QString(int)> bandText;
    // End of a successful read: the radio's band becomes the data's band
    // (receives RadioBandCode and RadioBandText).
    std::function<void(int bandCode, const QString& bandText)> setRadioModelToData;
    // End of a successful read, after the unpack: mark the data untitled
    // ("new.rdt") and make the file image equal to the data.
    std::function<void()> dataReadFinished;

    // --- windows ---
    // Progress window of the read and write jobs: a new percentage, and the
    // end of the job (the window unloads). Installed while the window is shown.
    std::function<void(int)> progressValue;
    std::function<void()> progressClose;
    // Called at the end of every job, before the port closes (the boot-picture
    // window hides its bar).
    std::function<void(long job)> jobEnding;
    // A successful job of type 3 to 8: take over what was received and show it.
    std::function<void(long job)> jobSucceeded;

    // --- recordings (jobs 4 to 6) ---
    std::function<void()> recordCountRequest;
    std::function<void()> recordInfoRequest;
    std::function<void()> recordDataRequest;
    std::function<bool(const QByteArray&)> parseRecordCountReply;
    std::function<bool(const QByteArray&)> parseRecordInfoReply;
    std::function<bool(const QByteArray&)> parseRecordDataReply;
    // Examines a single 06; true when it acknowledged a play frame.
    std::function<bool(const QByteArray&)> parsePlayReply;
    // The play-mode change ended: 0 success, -1 failure.
    std::function<void(int)> notifyPlayModeOver;

    // --- boot picture (jobs 7 and 8) ---
    std::function<void()> readNextBootBlock;
    std::function<void()> writeNextBootBlock;
    std::function<bool(const QByteArray&)> isBootBlockReply;

    // A Retry restarts a job: the boot-picture and audio offsets go back to
    // their first block.
    std::function<void()> resetTransferOffsets;
};

CommHooks& CommJobHooks();
// Puts the program's own connections back.
void ResetCommJobHooks();
