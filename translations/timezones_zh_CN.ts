<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TimeZone</name>
    <message>
        <source>(GMT+00:00) UTC</source>
        <translation>(GMT+00:00) 协调世界时</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Rome, Stockholm, Vienna</source>
        <translation>(GMT+01:00) 阿姆斯特丹，柏林，罗马，斯德哥尔摩，维也纳</translation>
    </message>
    <message>
        <source>(GMT+01:00) Belgrade, Budapest, Prague</source>
        <translation>(GMT+01:00) 贝尔格莱德，布达佩斯，布拉格</translation>
    </message>
    <message>
        <source>(GMT+01:00) Brussels, Copenhagen, Madrid, Paris</source>
        <translation>(GMT+01:00) 布鲁塞尔，哥本哈根，马德里，巴黎</translation>
    </message>
    <message>
        <source>(GMT+01:00) Sarajevo, Warsaw, Zagreb</source>
        <translation>(GMT+01:00) 萨拉热窝，华沙，萨格勒布</translation>
    </message>
    <message>
        <source>(GMT+01:00) West Central Africa</source>
        <translation>(GMT+01:00) 中非西部</translation>
    </message>
    <message>
        <source>(GMT+02:00) Athens, Bucharest, Istanbul</source>
        <translation>(GMT+02:00) 雅典，布加勒斯特，伊斯坦布尔</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo</source>
        <translation>(GMT+02:00) 开罗</translation>
    </message>
    <message>
        <source>(GMT+02:00) Harare, Pretoria</source>
        <translation>(GMT+02:00) 哈拉雷，比勒陀利亚</translation>
    </message>
    <message>
        <source>(GMT+02:00) Helsinki, Kyiv, Riga, Sofia, Tallinn, Vilnius</source>
        <translation>(GMT+02:00) 赫尔辛基，基辅，里加，索非亚，塔林，维尔纽斯</translation>
    </message>
    <message>
        <source>(GMT+02:00) Jerusalem</source>
        <translation>(GMT+02:00) 耶路撒冷</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad</source>
        <translation>(GMT+03:00) 巴格达</translation>
    </message>
    <message>
        <source>(GMT+03:00) Kuwait, Riyadh</source>
        <translation>(GMT+03:00) 科威特，利雅得</translation>
    </message>
    <message>
        <source>(GMT+03:00) Moscow, St. Petersburg, Volgograd</source>
        <translation>(GMT+03:00) 莫斯科，圣彼得堡，伏尔加格勒</translation>
    </message>
    <message>
        <source>(GMT+03:00) Nairobi</source>
        <translation>(GMT+03:00) 内罗毕</translation>
    </message>
    <message>
        <source>(GMT+03:30) Tehran</source>
        <translation>(GMT+03:30) 德黑兰</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Muscat</source>
        <translation>(GMT+04:00) 阿布扎比，马斯喀特</translation>
    </message>
    <message>
        <source>(GMT+04:00) Baku, Tbilisi, Yerevan</source>
        <translation>(GMT+04:00) 巴库，第比利斯，埃里温</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) 喀布尔</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg</source>
        <translation>(GMT+05:00) 叶卡捷琳堡</translation>
    </message>
    <message>
        <source>(GMT+05:00) Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) 伊斯兰堡，卡拉奇，塔什干</translation>
    </message>
    <message>
        <source>(GMT+05:30) Chennai, Kolkata, Mumbai, New Delhi</source>
        <translation>(GMT+05:30) 金奈，加尔各答，孟买，新德里</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) 加德满都</translation>
    </message>
    <message>
        <source>(GMT+06:00) Astana, Dhaka</source>
        <translation>(GMT+06:00) 阿斯塔纳，达卡</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Novosibirsk</source>
        <translation>(GMT+06:00) 阿拉木图，新西伯利亚</translation>
    </message>
    <message>
        <source>(GMT+06:30) Yangon (Rangoon)</source>
        <translation>(GMT+06:30) 仰光</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) 曼谷，河内，雅加达</translation>
    </message>
    <message>
        <source>(GMT+07:00) Krasnoyarsk</source>
        <translation>(GMT+07:00) 克拉斯诺亚尔斯克</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Chongqing, Hong Kong, Urumqi</source>
        <translation>(GMT+08:00) 北京，重庆，香港，乌鲁木齐</translation>
    </message>
    <message>
        <source>(GMT+08:00) Kuala Lumpur, Singapore</source>
        <translation>(GMT+08:00) 吉隆坡，新加坡</translation>
    </message>
    <message>
        <source>(GMT+08:00) Perth</source>
        <translation>(GMT+08:00) 珀斯</translation>
    </message>
    <message>
        <source>(GMT+08:00) Taipei</source>
        <translation>(GMT+08:00) 台北</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Tokyo, Seoul</source>
        <translation>(GMT+09:00) 大阪，札幌，东京，首尔</translation>
    </message>
    <message>
        <source>(GMT+09:30) Adelaide, Darwin</source>
        <translation>(GMT+09:30) 阿德莱德，达尔文</translation>
    </message>
    <message>
        <source>(GMT+10:00) Brisbane</source>
        <translation>(GMT+10:00) 布里斯班</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Melbourne, Sydney</source>
        <translation>(GMT+10:00) 堪培拉，墨尔本，悉尼</translation>
    </message>
    <message>
        <source>(GMT+10:00) Guam, Port Moresby</source>
        <translation>(GMT+10:00) 关岛，莫尔兹比港</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, Solomon Is., New Caledonia</source>
        <translation>(GMT+11:00) 马加丹，所罗门群岛，新喀里多尼亚</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington</source>
        <translation>(GMT+12:00) 奥克兰，惠灵顿</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku'alofa</source>
        <translation>(GMT+13:00) 努库阿洛法</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores</source>
        <translation>(GMT-01:00) 亚速尔群岛</translation>
    </message>
    <message>
        <source>(GMT-01:00) Cape Verde Is.</source>
        <translation>(GMT-01:00) 佛得角群岛</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic</source>
        <translation>(GMT-02:00) 中大西洋</translation>
    </message>
    <message>
        <source>(GMT-02:00) South Georgia</source>
        <translation>(GMT-02:00) 南乔治亚岛</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia</source>
        <translation>(GMT-03:00) 巴西利亚</translation>
    </message>
    <message>
        <source>(GMT-03:00) Buenos Aires</source>
        <translation>(GMT-03:00) 布宜诺斯艾利斯</translation>
    </message>
    <message>
        <source>(GMT-03:00) Cayenne, Fortaleza</source>
        <translation>(GMT-03:00) 卡宴，福塔雷萨</translation>
    </message>
    <message>
        <source>(GMT-03:00) Greenland</source>
        <translation>(GMT-03:00) 格陵兰</translation>
    </message>
    <message>
        <source>(GMT-03:00) Montevideo</source>
        <translation>(GMT-03:00) 蒙得维的亚</translation>
    </message>
    <message>
        <source>(GMT-03:00) Salvador</source>
        <translation>(GMT-03:00) 萨尔瓦多</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) 纽芬兰</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada)</source>
        <translation>(GMT-04:00) 大西洋时间（加拿大）</translation>
    </message>
    <message>
        <source>(GMT-04:00) Asuncion</source>
        <translation>(GMT-04:00) 亚松森</translation>
    </message>
    <message>
        <source>(GMT-04:00) Georgetown, San Juan</source>
        <translation>(GMT-04:00) 乔治敦，圣胡安</translation>
    </message>
    <message>
        <source>(GMT-04:00) La Paz</source>
        <translation>(GMT-04:00) 拉巴斯</translation>
    </message>
    <message>
        <source>(GMT-04:00) Manaus</source>
        <translation>(GMT-04:00) 马瑙斯</translation>
    </message>
    <message>
        <source>(GMT-04:00) Santiago</source>
        <translation>(GMT-04:00) 圣地亚哥</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) 加拉加斯</translation>
    </message>
    <message>
        <source>(GMT-05:00) Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) 波哥大，利马，基多</translation>
    </message>
    <message>
        <source>(GMT-05:00) Chetumal</source>
        <translation>(GMT-05:00) 切图马尔</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada)</source>
        <translation>(GMT-05:00) 东部时间（美国和加拿大）</translation>
    </message>
    <message>
        <source>(GMT-05:00) Havana</source>
        <translation>(GMT-05:00) 哈瓦那</translation>
    </message>
    <message>
        <source>(GMT-05:00) Indiana (East)</source>
        <translation>(GMT-05:00) 印第安纳州（东部）</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central America</source>
        <translation>(GMT-06:00) 中美洲</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada)</source>
        <translation>(GMT-06:00) 中部时间（美国和加拿大）</translation>
    </message>
    <message>
        <source>(GMT-06:00) Easter Island</source>
        <translation>(GMT-06:00) 复活节岛</translation>
    </message>
    <message>
        <source>(GMT-06:00) Guadalajara, Mexico City, Monterrey</source>
        <translation>(GMT-06:00) 瓜达拉哈拉，墨西哥城，蒙特雷</translation>
    </message>
    <message>
        <source>(GMT-06:00) Saskatchewan</source>
        <translation>(GMT-06:00) 萨斯喀彻温</translation>
    </message>
    <message>
        <source>(GMT-07:00) Arizona</source>
        <translation>(GMT-07:00) 亚利桑那</translation>
    </message>
    <message>
        <source>(GMT-07:00) Chihuahua, Mazatlan</source>
        <translation>(GMT-07:00) 奇瓦瓦，马萨特兰</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada)</source>
        <translation>(GMT-07:00) 山地时间（美国和加拿大）</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada)</source>
        <translation>(GMT-08:00) 太平洋时间（美国和加拿大）</translation>
    </message>
    <message>
        <source>(GMT-08:00) Tijuana, Baja California</source>
        <translation>(GMT-08:00) 蒂华纳，下加利福尼亚</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) 阿拉斯加</translation>
    </message>
    <message>
        <source>(GMT-09:30) Marquesas Islands</source>
        <translation>(GMT-09:30) 马克萨斯群岛</translation>
    </message>
    <message>
        <source>(GMT-10:00) Aleutian Islands</source>
        <translation>(GMT-10:00) 阿留申群岛</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) 夏威夷</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) 中途岛，萨摩亚</translation>
    </message>
    <message>
        <source>(GMT-12:00) International Date Line West</source>
        <translation>(GMT-12:00) 国际日期变更线西</translation>
    </message>
</context>
</TS>
