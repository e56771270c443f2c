// make_floor bds|ec2 N: writes N varied rows of a floor to standard output,
// for timing the batch tool on a large file.

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_floor bds|ec2 ROWS\n");
        return 2;
    }
    const long rows = std::atol(argv[2]);
    const bool ec2 = std::strcmp(argv[1], "ec2") == 0;
    if (ec2) {
        static const char* positions[] = {"ъглова", "крайна", "вътрешна"};
        static const char* classes[] = {"C20/25", "C25/30", "C30/37", "C35/45"};
        std::printf("position;class;c;c2;Ved;hf;a;phix;phiy;asx;asy;kind;Sr1;phisw\n");
        for (long i = 0; i < rows; ++i)
            std::printf("%s;%s;%ld;%ld;%ld;%ld;2;16;%d;%ld;13;%ld;%ld,5;14\n", positions[i % 3],
                        classes[i % 4], 25 + i % 4 * 5, 30 + i % 3 * 5, 200 + i % 600, 18 + i % 8,
                        i % 2 ? 14 : 16, 10 + i % 6, i % 2, 8 + i % 5);
    } else {
        static const char* concretes[] = {"B15", "B20", "B25", "B30"};
        static const char* schemes[] = {"Вътрешна", "Крайна дълга", "Крайна къса", "Ъглова"};
        std::printf("concrete;steel;b;h;hf;F;scheme;angle;Asw_in;d\n");
        for (long i = 0; i < rows; ++i)
            std::printf("%s;AIII;%ld;%ld;%ld;%ld,%ld;%s;%d;0;%d\n", concretes[i % 4], 25 + i % 5 * 5,
                        25 + i % 7 * 5, 16 + i % 8, 100 + i % 700, i % 10, schemes[i % 4],
                        i % 3 ? 45 : 60, 12 + (int)(i % 3) * 2);
    }
    return 0;
}
