#pragma once
// The few link operations that the boot-picture and recording windows start;
// the defaults are the radio link's own. Tests install their own.
#include <QByteArray>
#include <functional>

struct LinkHooks {
    // Opens the chosen port for the job in TransferType; false when it failed
    // (the failure has been reported to the user).
    std::function<bool()> openCommPort;
    // Sends the link-up word that starts the job.
    std::function<void()> sendLinkCommand;
    // Sends one frame of the running job and waits for replyLength bytes.
    std::function<void(const QByteArray& frame, int replyLength)> sendFrame;
    // Closes the port of the job.
    std::function<void()> closeCommPort;
};

LinkHooks& CommLinkHooks();

// The start of a job of the boot-picture and recording windows: false when
// another job runs; else the job takes TransferType, the user confirms the
// question (text textId) and the port opens, or TransferType goes back to 0
// and the answer is false.
bool ConfirmAndOpenJob(long type, long textId);
// Puts back the defaults (no link).
void ResetCommLinkHooks();
