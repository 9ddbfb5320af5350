// The floor of every Qt Core program: loads Qt Core, makes one string and
// ends. The command-line converter's start-up is timed beside it.
#include <QString>

int main(int argc, char **)
{
    return QString::number(argc).isEmpty() ? 1 : 0;
}
