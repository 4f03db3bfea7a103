// A library linked for 4 KB pages, which the page-size check must refuse.
int fr_page_size_probe() { return 4096; }
