// The headless client: the engine layer's frame loop comes with the foundation.
int main() { return 0; }
