// The data-records library: in-memory tables, their records and values, packing and script values.
// Texts are Windows-1251. An int result is a status, 0 for success, unless it is named otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum TQStatus {
    tqOk = 0,
    tqBadArgument = -1,
    tqDamaged = -2,
    tqNoTable = -3,
    tqNoField = -4,
    tqForeignRecord = -5
};

enum TQFieldType : uint8_t {
    fldNone = 0,
    fldBool = 1,
    fldInt32 = 5,
    fldInt64 = 6,
    fldFloat = 7, // held as a double
    fldDouble = 8,
    fldChar = 9, // at most `length` bytes: cut, never padded
    fldMemo = 10
};

enum TQRecordFlag { recInsert = 1, recUpdate = 2, recDelete = 4 };
enum TQKeyOption { keyNoCase = 8 };
enum TQCopyMode { copyStructure = 0, copyRecords = 1, copyChanges = 3 };

struct TQArray;
struct TQRData;

struct TQFieldDesc {
    char name[64];
    uint8_t length;
    uint8_t type;
};

// A field of a table; valid until the table's field list changes.
struct TQField : TQFieldDesc {
    int position;
};

struct TQKeyDesc {
    char fields[384 + 1]; // field names joined by ";"
    uint8_t reserved;
    int32_t options;
};

// One value. A text is not owned; one read from a record ends in a NUL and lives until the record changes.
struct TQRVar {
    uint8_t type = fldNone;
    uint8_t isNull = 1;
    union {
        int64_t int64 = 0;
        int32_t int32;
        bool boolean;
        double real;
        int32_t length;
    };
    const char* text = nullptr;
};

// Tables. A key over a field that the table lacks is refused; nulls sort first, equal keys by arrival.
int TQACreate(TQArray** array, int options);
int TQADestroy(TQArray* array);
int TQAFldAdd(TQArray* array, int count, const TQFieldDesc* fields);
int TQAKeyAdd(TQArray* array, int count, const TQKeyDesc* keys);
int TQAKeyDel(TQArray* array, int key);
int TQAClearAll(TQArray* array);
int TQAClearRec(TQArray* array);
int TQAClearKey(TQArray* array);
int TQACopy(TQArray* target, const TQArray* source, int mode);
int TQARecSort(TQArray* array, int key); // makes changed options take effect
int TQAKeySetOptions(TQArray* array, int key, int options);
int TQAKeyOptions(const TQArray* array, int key); // the options
int TQAFldCount(const TQArray* array);            // the count
int TQAKeyCount(const TQArray* array);            // the count
int TQARecCount(const TQArray* array, int key);   // the count; 0 without that key

// Records. A stored record keeps its address until it is deleted: posting a copy writes into it and
// frees the copy. A draft (a new record or a copy) that is never posted goes with its table's records.
TQRData* TQARecNew(TQArray* array);
TQRData* TQARecEdit(TQRData* record);
int TQARecPost(TQRData* record, TQRData** posted);
int TQARecDel(TQRData* record);
// Takes one value per field of the key and converts it to the field's type. On a miss `position` is
// where the values would stand.
TQRData* TQARecSeekV(const TQArray* array, int key, const TQRVar* values, int* position);
TQRData* TQARec(const TQArray* array, int key, int position);
TQArray* TQRRecArray(const TQRData* record);
int TQRSetFlags(TQRData* record, int flags);
int TQRGetFlags(const TQRData* record); // the flags

// Fields. Names are compared without regard to case. A null reads with its field's type and a zero value.
// Writing converts to the field's type; on a stored record it keeps the keys in order.
const TQField* TQRFldByName(const TQArray* array, const char* name);
const TQField* TQRFldByNum(const TQArray* array, int position);
int TQRGetVal(const TQField* field, const TQRData* record, TQRVar* value);
int TQRSetVal(const TQField* field, TQRData* record, const TQRVar* value);
int TQRGetAsInt32(const TQField* field, const TQRData* record, int32_t* value); // fails for a null
const char* TQRGetTextPtr(const TQField* field, const TQRData* record);         // null for a null
int TQRGetTextRef(const TQField* field, const TQRData* record, int* length, const char** bytes);
bool TQRIsNull(const TQField* field, const TQRData* record);
bool TQRIsUser(const TQField* field, const TQRData* record); // changed; in an event, present
int TQRSetUser(const TQField* field, TQRData* record, int marked);

// Packing. Packed bytes begin with their own length, and no reader goes beyond it.
bool TQXPackedFits(const char* bytes, int available); // the length they claim lies within `available`
int TQAPack(const TQArray* array, char** buffer);     // the length; the buffer is freed by TQMemFree
void TQMemFree(void* buffer);
// Replaces fields, keys and records, and gives a table without keys a key 0 in order of arrival. Mode 1
// keeps change flags and marks, mode 0 drops them. Damaged bytes leave the table as it was.
int TQXArrayUnPack(TQArray* array, const char* bytes, int mode);
// The record text: the record as a packed table of one row, read back with TQRPacked.
int TQRRecPack(const TQArray* array, TQRData* record, int withFields, int withMarks);
const char* TQRPacked(const TQRData* record, int* length); // valid until the table packs another record

// A record that stands alone, made from a record text, and the type that describes it.
struct TQRRec {
    std::shared_ptr<TQArray> holder;
    TQRData* data = nullptr;
};

struct TQRTyp {
    int32_t kind = 0;
    std::string name;
    uint8_t count = 0;
    const TQField* fields = nullptr; // lives as long as the record
};

void TQRRecInit(TQRRec* rec);
int TQRRecSet(TQRRec* rec, const char* text);
void TQRTypInit(TQRTyp* typ);
int TQRTypGen(TQRTyp* typ, const char* name, const TQRRec* rec);
void TQRTypFree(TQRTyp* typ);

// A list of records that the caller fills.
struct TQList {
    std::vector<TQRData*> items;
};

void TQLInit(TQList* list);
void TQLClear(TQList* list);
void TQLCount(TQList* list, int count);

// Script values.
enum CVarType { varNull = 0, varInt = 1, varReal = 2, varStr = 3, varArr = 8, varTable = 9 };

struct CVar {
    int type = varNull;
    int32_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<CVar> items;
    std::shared_ptr<TQArray> table;
};

void CVarInit(CVar* values, int count);
void CVarClear(CVar* values, int count);
void CVarSetArr(CVar* value, int count);
void CVarSetStr(CVar* value, const char* bytes, int length);
void CVarSetInt(CVar* value, int32_t integer);
std::string CVarToBuff(const CVar* value);
int CVarFromBuff(CVar* value, const char* bytes);
