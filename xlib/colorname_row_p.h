// One row of the colour-name table.
#pragma once

struct t_ColorNameRow {
    int pixel;
    const char* name;
};
