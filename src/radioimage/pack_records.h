#pragma once
// The packers (tables -> radio image) and unpackers (radio image -> tables) of
// every list and settings record. Each record's fields are listed once, in a
// descriptor beside its packer that both directions walk (recordlayout.h).
// Each packer writes only its own records, ORs its bitmap bits and marks the
// blocks it wrote; on a value that does not fit it shows "<name>Error" and
// clears ImageBuilt. The unpackers check every length, count and index where
// they read it. SetCommDataAll and GetAllFromCommData (imagebuild.h) run them
// in their fixed order.
#include <cstdint>

#include "data/records.h"

// Radio addresses of the record areas.
namespace imap {
constexpr uint32_t kChannelBitmap = 0x24C1500;
constexpr uint32_t ChannelAddr(int c) { return 0x800000u + uint32_t(c / 128) * 0x40000u + uint32_t(c % 128) * 64u; }
constexpr uint32_t kPersonBitmap = 0x24C1320;
constexpr uint32_t PersonAddr(int i) { return 0x2580000u + 32u * uint32_t(i); }
constexpr uint32_t kZoneBitmap = 0x24C1300;
constexpr uint32_t ZoneNameAddr(int z) { return 0x2540000u + 32u * uint32_t(z); }
constexpr uint32_t ZoneMembersAddr(int z) { return 0x1000000u + 512u * uint32_t(z); }
constexpr uint32_t kContactSlots = 0x2600000;
constexpr uint32_t kContactBitmap = 0x2640000;
constexpr uint32_t kContactBitmapBytes = 1251;
constexpr uint32_t ContactAddr(uint32_t r) { return 0x2680000u + (r / 1000) * 0x40000u + (r % 1000) * 100u; }
constexpr uint32_t kAlarmSettings = 0x24C1400;
constexpr uint32_t kAlarmContact = 0x24C1440;
constexpr uint32_t kAlarmTones = 0x24C1D00;
constexpr uint32_t kGCallBitmap = 0x25C0B10;
constexpr uint32_t GCallAddr(int g) { return 0x2980000u + 512u * uint32_t(g); }
constexpr uint32_t kEmgCodes = 0x24C1700;
constexpr uint32_t kEmgCodeKeys = 0x24C1800;
constexpr uint32_t kEmgKeys = 0x24C4000;
constexpr uint32_t kEmgKeysLen = 0x4000;
constexpr uint32_t kRoamChannelBitmap = 0x1042000;
constexpr uint32_t RoamChannelAddr(int w) { return 0x1040000u + 32u * uint32_t(w); }
constexpr uint32_t kRoamZoneBitmap = 0x1042080;
constexpr uint32_t RoamZoneAddr(int r) { return 0x1043000u + 128u * uint32_t(r); }
constexpr uint32_t kOptions = 0x2500000;
constexpr uint32_t kAprs = 0x2501000;
constexpr uint32_t kAprsBeacon = 0x2501080;
constexpr uint32_t kFiveToneUserStd = 0x24C1000;
constexpr uint32_t kFiveToneOptions = 0x24C1020;
constexpr uint32_t kFiveTonePttBegin = 0x24C1040;
constexpr uint32_t kFiveTonePttEnd = 0x24C1060;
constexpr uint32_t FiveToneInfoAddr(int i) { return 0x24C0D00u + 32u * uint32_t(i); }  // i = 0..15
constexpr uint32_t kFiveToneBitmap = 0x24C0C80;
constexpr uint32_t FiveToneCodeAddr(int j) { return 0x24C0000u + 32u * uint32_t(j); }
constexpr uint32_t TwoToneCodeAddr(int k) { return 0x24C1100u + 16u * uint32_t(k); }
constexpr uint32_t kTwoToneBitmap = 0x24C1280;
constexpr uint32_t kTwoToneOptions = 0x24C1290;
constexpr uint32_t TwoToneDecodeAddr(int l) { return 0x24C2400u + 32u * uint32_t(l); }
constexpr uint32_t kTwoToneDecodeBitmap = 0x24C2600;
constexpr uint32_t kDtmfOptions = 0x24C1080;
constexpr uint32_t DtmfSpecialAddr(int s) { return 0x24C1090u + 16u * uint32_t(s); }
constexpr uint32_t DtmfCodeAddr(int i) { return 0x2500500u + 16u * uint32_t(i); }
constexpr uint32_t kScanBitmap = 0x24C1340;
constexpr uint32_t ScanAddr(int s) { return 0x1080000u + uint32_t(s / 16) * 0x40000u + uint32_t(s % 16) * 512u; }
constexpr uint32_t kOneKey = 0x25C0000;
// The radio's information block (serial number, dates, dealer data), read
// by the radio-information job; the password block lies inside it.
constexpr uint32_t kRadioInfo = 0x2FA0000;
constexpr uint32_t kRadioInfoBytes = 0x100;
constexpr uint32_t kStatusBitmap = 0x25C0B00;
}  // namespace imap

// Channels.
void SetCommDataByChannel();
void PutChannelRecord(const CHInfo& ch, uint32_t addr);
void GetChannelFromCommData();
bool GetChannelRecord(CHInfo& ch, uint32_t addr);
// After the radio IDs are read: a channel naming no radio ID of the table
// takes the first used radio ID (0 when none).
void FixChannelRadioIds();

// Radio IDs, zones, contacts.
void SetCommDataByPerson();
void GetPersonFromCommData();
void SetCommDataByZone();
void GetZoneFromCommData();
void SetCommDataByContact();
void GetContactFromCommData();

// Alarm settings and group lists.
void SetCommDataByAlarm();
void GetAlarmFromCommData();
void SetCommDataByGCall();
void GetGCallFromCommData();

// Encryption codes and keys, roaming channels and zones.
void SetCommDataByEMG_Code1();
void GetEMG_Code1FromCommData();
void SetCommDataByEMG_Code();
void GetEMG_CodeFromCommData();
void SetCommDataByRoam();
void GetRoamFromCommData();
// Hexadecimal digit strings, two digits per byte (a last odd digit alone).
void PutHexString(uint32_t addr, const QString& text);
QString GetHexString(uint32_t addr, int digits);

// Optional settings, prompt tones, APRS.
// 0 or 1: the radio sets its clock from the PC's, whose date and time travel
// in the optional settings.
extern int CheckByPCTime;
void SetCommDataByOption();
void GetOptionFromCommData();

// 5-tone.
void SetCommDataBy5Tone();
void Get5ToneFromCommData();

// 2-tone and DTMF.
void SetCommDataBy2Tone();
void Get2ToneFromCommData();
void SetCommDataByDTMF();
void GetDTMFFromCommData();
// One digit value per byte for the code's length, FF beyond (16 bytes).
// Throws pack::PackError when the code does not convert.
void PutDigitString(uint32_t addr, const DTMFCode& code);
void GetDigitString(uint32_t addr, DTMFCode& code);

// Scan lists and one-touch data.
void SetCommDataByScan();
void GetScanFromCommData();
void SetCommDataByOneKey();
void GetOneKeyFromCommData();
