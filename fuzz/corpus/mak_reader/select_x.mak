m1 X 1 4
