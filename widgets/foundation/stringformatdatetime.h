// The date and time field: "Month _______Day __Year ____Hour __Minute __Second __".
#pragma once

#include <VornType/stringformat.h>

#include <QDate>
#include <QTime>

#include <memory>
#include <utility>

/// What SetString reads and GetString fills: the date and the time (either may be null).
using t_DateTimePair = std::pair<QDate*, QTime*>;

class VORNTYPE_EXPORT StringFormatDateTime : public StringFormat {
public:
    StringFormatDateTime();
    StringFormatDateTime(const StringFormatDateTime&) = delete;
    StringFormatDateTime& operator=(const StringFormatDateTime&) = delete;
    ~StringFormatDateTime() override;

    void Create() override;
    /// Stores the date and time when the slots hold a valid date and a valid time; false otherwise, keeping
    /// what was stored before.
    bool CheckString(const std::string& text, const StringFormat* layout) override;
    /// data: a t_DateTimePair*; a null data or a null date or time leaves those slots blank.
    void SetString(void* data) override;
    /// data, when not null, is a t_DateTimePair* that receives the stored date and time (null before the
    /// first successful check); they stay owned by the format.
    std::string GetString(void* data) override;

protected:
    std::string GetValueByName(const std::string& name, void* data) override;

private:
    static std::string GetYear(int year);
    std::string GetMonth(int month) const;
    static std::string GetDay(int day);
    static std::string GetHour(int hour);
    static std::string GetMinute(int minute);
    static std::string GetSecond(int second);
    static int GetValueYear(const std::string& text);
    int GetValueMonth(const std::string& text) const;

    std::unique_ptr<QDate> i_Date; ///< owned; null until a successful check
    std::unique_ptr<QTime> i_Time; ///< owned; null until a successful check
};
