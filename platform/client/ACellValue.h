// How one column of a ZevTabGroup_Lite shows its field. An invalid value leaves that aspect to the view.
#pragma once

#include "CTQArray.h"

class ACellValue {
public:
    explicit ACellValue(int type) : fieldType(type) {}
    virtual ~ACellValue() = default;

    virtual QVariant value(const CTQArray*, const TQRData*, int /*field*/) const { return {}; }
    virtual QVariant textColor(const CTQArray*, const TQRData*, int /*field*/) const { return {}; }
    virtual QVariant backgroundColor(const CTQArray*, const TQRData*, int /*field*/) const { return {}; }
    virtual QVariant icon(const CTQArray*, const TQRData*, int /*field*/) const { return {}; }
    virtual QVariant alignment(const CTQArray*, const TQRData*, int /*field*/) const { return {}; }

    const int fieldType; // the TQFieldType that the cell is made for
};
