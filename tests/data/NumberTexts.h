#pragma once

// Texts typed into number boxes: whether the numeric test accepts them, and the number the
// leading-number reader takes from them (as the exact number's 15-digit text).
struct NumberText {
    const char* text;
    bool numeric;
    const char* value;
};

inline constexpr NumberText kNumberTexts[] = {
    {"28", true, "28"}, {" 28.50 ", true, "28.5"}, {"-3", true, "-3"}, {"+.5", true, "0.5"}, {"1e3", true, "1000"},
    {"2.5E-1", true, "0.25"}, {"12abc", false, "12"}, {"abc", false, "0"}, {"", false, "0"}, {"1,500", false, "1"},
    {"1500元", false, "1500"}, {"１２", false, "0"}, {".", false, "0"}, {"-0", true, "0"}, {"5.", true, "5"},
    // full-width and no-break spaces are blanks like any other; full-width digits are no number
    {"50\u3000", true, "50"}, {"\u00A015", true, "15"}, {"\u3000-2.5\u00A0 ", true, "-2.5"}, {"\u3000１５", false, "0"},
    {"1\u30005", false, "1"},
    // kept exactly: 15 significant digits and below 1e15
    {"999999999999999", true, "999999999999999"}, {"-999999999999999", true, "-999999999999999"},
    {"12345678901234.5", true, "12345678901234.5"}, {"1.50000000000000000000", true, "1.5"}, {"1e14", true, "100000000000000"},
    {"1e-300", true, "1e-300"}, {"9999999999999999", false, "1e+16"}, {"123456789012345.6", false, "123456789012346"},
    {"0.1234567890123456", false, "0.123456789012346"}, {"1e15", false, "1e+15"}, {"1e308", false, "1e+308"},
    {"-1e400", false, "0"}, {"1e400", false, "0"}, {"1e-400", false, "0"},
};
