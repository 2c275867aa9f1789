m1 X 1
2
m2 -
