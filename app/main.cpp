// The station executable: command line, driver choice (window or headless), the loop.
int main() { return 0; }
