/*
 * Defines the working data, its file image, the radio's recordings and the dialog copies shared
 * program-wide.
 */
#include "data/dataset.h"

DataSet Data;
DataSet FileImage;

void ShareDataSet(DataSet& to, const DataSet& from) {
    // Kept alive over the assignment so each table copy shares the records of from.
    const TableSharing sharing;
    to = from;
}

Table<RecordInfo, kRecordCount> RecordInfoTable;
Table<RecordAudio, kRecordCount> RecordAudioList;

RadioInfo RadioInfoData;

OptionSet OptionEdit;
PromptToneInfo PromptTonesEdit;
FiveToneSet FiveToneEdit;

QString DataFilePath = QStringLiteral("new.rdt");
// Starts at -1: a new session has no data file of its own.
int DataUntitled = -1;
