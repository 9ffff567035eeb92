// The about dialog's settings: credits, addresses and the link labels' web
// addresses. A distributor sets them here, in this one table; the credits
// are translated (their English in frontend/translations).
#pragma once

#include <QtGlobal>

namespace vestrel {

struct AboutLink {
    const char* name;  // objectName of the link label
    const char* url;
};

struct AboutSettings {
    const char* calculatorCredit;   // Label2, inside "mirzel.exe"
    const char* calculatorFidonet;  // Edit1
    const char* frontendCredit;     // Label4, inside "vestrel.exe"
    const char* frontendEmail;      // Edit2
    const char* label12Hint;        // the host name of Label12's address
    AboutLink links[7];             // Label6 .. Label12
    const char* placesCredit;       // LabelPlaces: the city search's data and their licences
    const char* placesDetails;      // LabelPlaces' tooltip: the same in full, and the sky rule's data
};

inline constexpr AboutSettings AboutSettingsTable = {
    QT_TRANSLATE_NOOP("vestrel::TAboutBox", "Автор вычислителя, 1996"),
    "2:0/0.0",
    QT_TRANSLATE_NOOP("vestrel::TAboutBox", "Автор интерфейса, 2015"),
    "author@example.org",
    "service.example.org",
    {
        {"Label6", "https://example.org/programs/"},
        {"Label7", "https://example.org/scripts/"},
        {"Label8", "https://example.org/poems/"},
        {"Label9", "https://example.org/prose/"},
        {"Label10", "https://example.org/photos/"},
        {"Label11", "https://forum.example.org/vestrel/"},
        {"Label12", "https://service.example.org/"},
    },
    QT_TRANSLATE_NOOP("vestrel::TAboutBox", "Места: GeoNames, CC BY 4.0; iso-codes, LGPL-2.1+"),
    QT_TRANSLATE_NOOP("vestrel::TAboutBox",
                      "Места, их координаты и названия: GeoNames (geonames.org), CC BY 4.0.\n"
                      "Страны и регионы и их русские названия: iso-codes (ISO 3166), LGPL-2.1 "
                      "или новее.\nРусские названия городов часовых поясов: Unicode CLDR, "
                      "лицензия Unicode.\nРусские и английские названия многих городов: "
                      "места погоды GNOME (libgweather), GPL-2 или новее.\nВидимый восход Луны: ряды ELP 2000-82B и VSOP87, "
                      "нутация МАС 1980 и ΔT до 1972 года из исходных текстов libnova, "
                      "LGPL-2 или новее; ΔT с 1972 года по ряду EOP C04 Службы вращения Земли "
                      "(IERS)."),
};

}  // namespace vestrel
