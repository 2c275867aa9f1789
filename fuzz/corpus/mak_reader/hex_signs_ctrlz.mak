m1 x $10 -2 +3 $FFFFFFFF
m2 s 2147483647
m3 -
