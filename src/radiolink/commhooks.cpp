/*
 * Builds the program's default link hooks and keeps them in one shared instance. CommJobHooks
 * creates that instance from Defaults on its first call and returns the same object on every later
 * call, so tests can overwrite single members. ResetCommJobHooks copies a fresh Defaults over it.
 * The window hooks progressValue, progressClose and jobEnding stay empty here.
 */
#include "radiolink/commhooks.h"

#include "data/band.h"
#include "platform/ui.h"
#include "radioimage/image.h"
#include "radioimage/imagebuild.h"
#include "radiolink/bootpic.h"
#include "radiolink/commlink.h"
#include "radiolink/commstate.h"
#include "radiolink/radioinfo.h"
#include "radiolink/recordings.h"

namespace {

// Sends a step's frame, or ends the exchange when the step has none.
template <typename Step>
void SendStep(const Step& s, bool done) {
    // A done step ends the session as a success: EndCommSession sends "END", and the link finishes
    // the job once that is acknowledged. Otherwise the frame goes out as a new frame with the
    // short wait, which sets the retry count back to 0.
    if (done)
        EndCommSession(true);
    else
        SendCommFrame(s.frame, s.replyLength, false, false);
}

CommHooks Defaults() {
    CommHooks h;
    // The data side of a read: the data's band, the band takeover and the
    // untitled state with the file image after a read.
    h.dataBandCode = [] { return int(BandCode); };
    h.bandText = [](int code) { return GetBandText(code); };
    h.setRadioModelToData = SetRadioModelToData;
    h.dataReadFinished = MarkDataReadFromRadio;
    h.jobSucceeded = [](long job) {
        switch (job) {
            case 3:
                // Job 3 read the radio-information area into the image buffer, and its bytes are
                // parsed from there before the window is shown.
                GetRadioInfoFromCommData(QByteArray(reinterpret_cast<const char*>(ImageBuffer() + kRadioInfoAddress),
                                                    kRadioInfoBytes));
                platform::Ui().ShowForm(QStringLiteral("FrmEMG"));
                break;
            case 4: CopyRecordList(); break;
            case 5: CollectRecordAudio(); break;
            // A boot read stored its blocks in the image buffer at their radio addresses, so the
            // picture area starts at kBootAreaAddress.
            case 7: CopyImageToBootImage(ImageBuffer() + kBootAreaAddress); break;
            default: break;
        }
    };

    h.recordCountRequest = [] {
        const RecordStep s = SendRecordCountRequest();
        SendStep(s, s.endSuccess());
    };
    h.recordInfoRequest = [] {
        const RecordStep s = SendRecordInfoRequest();
        SendStep(s, s.endSuccess());
    };
    h.recordDataRequest = [] {
        const RecordStep s = SendRecordDataRequest();
        SendStep(s, s.endSuccess());
    };
    h.parseRecordCountReply = [](const QByteArray& r) { return ParseRecordCountReply(r); };
    h.parseRecordInfoReply = [](const QByteArray& r) { return ParseRecordInfoReply(r); };
    h.parseRecordDataReply = [](const QByteArray& r) { return ParseRecordDataReply(r); };
    h.parsePlayReply = [](const QByteArray&) {
        // The acknowledgement byte passed in is not examined; the last frame sent tells what was
        // acknowledged. A true result keeps Dispatch from taking the next job step.
        const PlayReplyResult r = ParsePlayReply(CommLastFrame);
        if (r.handled && !r.next.isEmpty()) SendCommFrame(r.next, 1, false, false);
        return r.handled;
    };
    h.notifyPlayModeOver = [](int err) {
        if (err == 0)
            PlayModeLinkReply(CommLastFrame);
        else
            PlayModeExchangeFailed(CommLastFrame);
    };

    h.readNextBootBlock = [] {
        const BootStep s = ReadNextBootBlock();
        SendStep(s, s.done());
    };
    h.writeNextBootBlock = [] {
        const BootStep s = WriteNextBootBlock(BootWriteImage);
        SendStep(s, s.done());
    };
    // Only the read job (7) takes block replies as boot blocks. Dispatch asks this before its
    // general block test.
    h.isBootBlockReply = [](const QByteArray& r) { return TransferType == 7 && IsBootBlockReply(r); };
    h.resetTransferOffsets = [] {
        ResetBootOffset();
        // RestartLink calls this before it sends the link command again.
        RecordCommState.AudioOffset = -16;
    };
    return h;
}

}  // namespace

CommHooks& CommJobHooks() {
    static CommHooks hooks = Defaults();
    return hooks;
}

void ResetCommJobHooks() { CommJobHooks() = Defaults(); }
