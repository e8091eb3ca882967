// The program-wide window instances, created once in a fixed order and alive until exit.
#include "app/window_set.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm11* Form11 = nullptr;
TForm12* Form12 = nullptr;
TForm13* Form13 = nullptr;
TForm14* Form14 = nullptr;
TForm15* Form15 = nullptr;
TForm17* Form17 = nullptr;
TForm21* Form21 = nullptr;
TForm24* Form24 = nullptr;
TForm26* Form26 = nullptr;
TForm27* Form27 = nullptr;
TForm28* Form28 = nullptr;
TForm33* Form33 = nullptr;
TASKHSEIS* ASKHSEIS = nullptr;
TEXISOSEIS* EXISOSEIS = nullptr;
TEfficiencyForm* EfficiencyForm = nullptr;

void CreateWindowSet() {
    static bool created = false;
    if (created)
        return;
    created = true;
    // Creation order: Form1, Form2, Form3, Form4, Form6, Form7, EfficiencyForm, ASKHSEIS,
    // Form17, Form11, Form12, Form13, Form21, Form24, Form28, Form26, Form27, EXISOSEIS,
    // Form5, Form14, Form15, Form33 (windows of later chapters take their places between).
}
